#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/KeyValueStore.h"

namespace pantrova {

// The store tests use: keeps the flushed state apart from the pending changes, so a test can
// tell what a restart would see, and can make flushes fail to exercise the error paths.
class MemoryKeyValueStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override;
    std::string GetText(const std::string& key, const std::string& fallback = "") const override;
    void SetText(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Flush() override;
    std::string LastError() const override { return lastError_; }

    // What a restart would read: the state as of the last successful flush.
    std::optional<std::string> FlushedText(const std::string& key) const;
    bool HasPendingChanges() const { return current_ != flushed_; }
    int FlushCount() const { return flushCount_; }
    // While set, every Flush fails as an unwritable disk would, keeping the changes pending.
    void SetFailFlushes(bool fail) { failFlushes_ = fail; }
    // Drops the pending changes, as a crash before the next flush would.
    void SimulateRestart() { current_ = flushed_; }
    // As if another process held the file: nothing reads and every flush fails until `retries`
    // calls of Retry have been made (never, when negative).
    void SimulateHeld(int retries) { heldRetries_ = retries; }
    // As if the file could not be read at all: nothing reads and every flush fails.
    void SimulateUnreadable() { unreadable_ = true; }

    StoreAccess Access() const override {
        if (unreadable_) return StoreAccess::Unavailable;
        return heldRetries_ != 0 ? StoreAccess::Busy : StoreAccess::Ready;
    }
    StoreAccess Retry() override;

private:
    std::map<std::string, std::string> current_;
    std::map<std::string, std::string> flushed_;
    std::string lastError_;
    int flushCount_ = 0;
    bool failFlushes_ = false;
    int heldRetries_ = 0;
    bool unreadable_ = false;
};

}  // namespace pantrova
