/*
 * Turns content paths into names for log lines, falling back on the path itself, and notes absent
 * records.
 */
#include "config/ConfigLoader.h"

#include "platform/LoaderUtility.h"

namespace pantrova {

std::string ConfigFileName(const std::string& path) {
    Resources* resources = LoaderUtility::Instance().GetResources();
    if (!resources) return path;
    auto file = resources->Resolve(path);
    if (!file) return path;
    std::error_code ec;
    auto relative = std::filesystem::relative(*file, resources->Root(), ec);
    // Falls back on the content path when no relative name can be made, so an error line still
    // names something.
    return ec || relative.empty() ? path : relative.generic_string();
}

void NoteMissingConfig(const std::string& path) {
    Resources* resources = LoaderUtility::Instance().GetResources();
    if (resources && !resources->Exists(path)) Log::Debug("KHONG TIM THAY CONFIG: " + path);
}

}  // namespace pantrova
