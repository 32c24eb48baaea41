/*
 * Simulates a saved store with two maps: edits change one, and a successful Flush copies it whole
 * over the other. Access gates reads and flushes but not SetText or DeleteKey, so edits made while
 * the store is held wait for a later flush.
 */
#include "platform/store/MemoryKeyValueStore.h"

#include "platform/Log.h"

namespace pantrova {

bool MemoryKeyValueStore::HasKey(const std::string& key) const {
    return Access() == StoreAccess::Ready && current_.count(key) > 0;
}

std::string MemoryKeyValueStore::GetText(const std::string& key, const std::string& fallback) const {
    if (Access() != StoreAccess::Ready) return fallback;
    auto it = current_.find(key);
    return it == current_.end() ? fallback : it->second;
}

void MemoryKeyValueStore::SetText(const std::string& key, const std::string& value) {
    current_[key] = value;
}

void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    current_.erase(key);
}

StoreAccess MemoryKeyValueStore::Retry() {
    // Stops at zero and leaves a negative count alone, which therefore stays busy. After
    // SimulateHeld(2) the first Retry still gives Busy and the second Ready, unless the store is
    // unreadable.
    if (heldRetries_ > 0) --heldRetries_;
    return Access();
}

bool MemoryKeyValueStore::Flush() {
    if (Access() != StoreAccess::Ready) {
        lastError_ = "memory store: flush refused: held by another process (simulated)";
        Log::Error(lastError_);
        return false;
    }
    if (failFlushes_) {
        lastError_ = "memory store: flush failed (simulated write error)";
        Log::Error(lastError_);
        return false;
    }
    flushed_ = current_;
    lastError_.clear();
    ++flushCount_;
    return true;
}

std::optional<std::string> MemoryKeyValueStore::FlushedText(const std::string& key) const {
    auto it = flushed_.find(key);
    if (it == flushed_.end()) return std::nullopt;
    return it->second;
}

}  // namespace pantrova
