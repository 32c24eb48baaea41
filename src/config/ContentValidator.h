#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

struct MapConfigs;
struct GlobalsConfigs;

// Reads every content record below a content root and checks the references between them.
// It never stops at the first problem: each error is one line naming the file, the record and
// the field (a JSON pointer), "<file>: <record>: <pointer>: <what>".
class ContentValidator {
public:
    // Seconds beyond which a duration in content is taken for a typing slip.
    static constexpr double MAX_SECONDS = 3600;

    explicit ContentValidator(std::filesystem::path root);
    ~ContentValidator();

    std::vector<std::string> Run();

private:
    struct MapFile;
    class RecordAt;

    // Runs `check(record, RecordAt)` over each record of `list`, which stands at `pointer` in
    // `file`; `name(record)` is what its errors call it.
    template <class T, class Name, class Check>
    void EachRecord(const std::string& file, const std::vector<T>& list, const std::string& pointer,
                    Name name, Check check);

    template <class T>
    std::unique_ptr<T> ReadRecord(const std::string& path, const char* record, bool required);
    void Add(const std::string& file, const std::string& record, const std::string& pointer,
             const std::string& message);

    void CheckMap(const MapFile& map);
    void CheckMapLevels(const MapFile& map);
    void CheckMapFoods(const MapFile& map);
    void CheckMapStations(const MapFile& map);
    void CheckMapUpgrades(const MapFile& map);
    void CheckPriceCycles(const MapFile& map);
    void CheckGlobals(const GlobalsConfigs& globals, const std::string& file);
    void CheckOtherRecords();
    void CheckContentFiles();
    void CheckContentFile(const std::string& file, const Json& j, const std::string& pointer,
                          const std::string& key);

    const MapFile* FindMap(int mapid) const;
    bool LevelExists(int map, int level, int state) const;
    bool LevelIdExists(int levelId) const;

    std::filesystem::path root_;
    std::vector<std::string> errors_;
    std::vector<std::unique_ptr<MapFile>> maps_;
    std::map<std::string, std::string> files_;  // content path -> file shown in errors
};

// The validator as one call: the list of errors, empty when the content is sound.
std::vector<std::string> ValidateContent(const std::filesystem::path& root);

}  // namespace pantrova
