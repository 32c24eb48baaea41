#pragma once
#include <optional>
#include <string>

namespace pantrova {

// Whether the store could be read when it was opened.
enum class StoreAccess {
    Ready,
    // Another process holds the file; opening again later may succeed.
    Busy,
    // The file cannot be opened or is not a store; nothing is read and nothing is written.
    Unavailable,
};

// The persistent key-value store the save record lives in.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual StoreAccess Access() const { return StoreAccess::Ready; }
    // Opens a busy store again without waiting; the access it has now.
    virtual StoreAccess Retry() { return Access(); }
    virtual bool HasKey(const std::string& key) const = 0;
    // The stored text, or `fallback` when the key is absent.
    virtual std::string GetText(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Makes every change so far durable. False (with the error logged) when the write failed;
    // the changes then stay pending in memory and the stored state is what it was.
    virtual bool Flush() = 0;
    // The last error text, empty when none.
    virtual std::string LastError() const { return {}; }
};

}  // namespace pantrova
