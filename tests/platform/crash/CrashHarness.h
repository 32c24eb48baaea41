#pragma once
// Kills a writer process at random moments and checks what survives in the store it writes.
// Shared by the store's crash test and by the long run under bench/.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "platform/KeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"

extern char** environ;

namespace pantrova::crash {

inline constexpr const char* kSaveKey = "USER_DATA";
// Written in the same flush as the save: both must always agree.
inline constexpr const char* kCounterKey = "USER_DATA_COUNTER";

inline uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A save-like JSON text of about 7 KB whose every byte depends on the counter and which ends in
// a checksum, so a torn or stale write cannot pass for a good one.
inline std::string MakeValue(uint64_t counter) {
    std::string body = "{\"counter\":" + std::to_string(counter) + ",\"levels\":[";
    char item[96];
    for (int i = 0; i < 110; ++i) {
        std::snprintf(item, sizeof item,
                      "%s{\"id\":%d,\"stars\":%d,\"coins\":%" PRIu64 ",\"tag\":\"%08" PRIx64 "\"}",
                      i ? "," : "", i, static_cast<int>((counter + i) % 4), counter * 7 + i,
                      Fnv1a(std::to_string(counter * 131 + i)) & 0xFFFFFFFFu);
        body += item;
    }
    body += "]";
    char sum[40];
    std::snprintf(sum, sizeof sum, ",\"checksum\":\"%016" PRIx64 "\"}", Fnv1a(body));
    return body + sum;
}

// The counter of a well-formed value, or none when it is torn, altered or not JSON.
inline std::optional<uint64_t> ParseValue(const std::string& text) {
    static const std::string marker = ",\"checksum\":\"";
    size_t at = text.rfind(marker);
    if (at == std::string::npos || text.size() != at + marker.size() + 18 ||
        text.compare(text.size() - 2, 2, "\"}"))
        return std::nullopt;
    char sum[20];
    std::snprintf(sum, sizeof sum, "%016" PRIx64, Fnv1a(text.substr(0, at)));
    if (text.compare(at + marker.size(), 16, sum) != 0) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.contains("counter") || !json["counter"].is_number_unsigned())
        return std::nullopt;
    return json["counter"].get<uint64_t>();
}

// The negative control: rewrites its file in place, truncating it and writing it back in small
// chunks with no sync and no rename. A kill in between leaves a torn or empty file.
class NaiveFileStore : public KeyValueStore {
public:
    explicit NaiveFileStore(std::string path) : path_(std::move(path)) {
        std::ifstream in(path_, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            size_t eq = line.find('=');
            if (eq != std::string::npos) values_[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    std::string GetText(const std::string& key, const std::string& fallback = "") const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    void SetText(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    bool Flush() override {
        std::string text;
        for (const auto& [key, value] : values_) text += key + "=" + value + "\n";
        int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        for (size_t at = 0; at < text.size(); at += 256) {
            size_t n = std::min<size_t>(256, text.size() - at);
            if (::write(fd, text.data() + at, n) != static_cast<ssize_t>(n)) {
                ::close(fd);
                return false;
            }
        }
        return ::close(fd) == 0;
    }

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

inline std::unique_ptr<KeyValueStore> OpenStore(const std::string& kind, const std::string& path) {
    if (kind == "naive") return std::make_unique<NaiveFileStore>(path);
    auto store = std::make_unique<SqliteKeyValueStore>(path);
    if (!store->IsOpen()) return nullptr;
    return store;
}

// The writer's loop: runs until killed. Each completed flush is acknowledged as one line on
// stdout. Returns only on failure.
inline int RunWriter(const std::string& kind, const std::string& path, uint64_t start) {
    signal(SIGPIPE, SIG_DFL);
    std::unique_ptr<KeyValueStore> store = OpenStore(kind, path);
    if (!store) return 2;
    if (auto stored = ParseValue(store->GetText(kSaveKey)); stored && *stored >= start) start = *stored + 1;
    for (uint64_t n = start;; ++n) {
        store->SetText(kSaveKey, MakeValue(n));
        store->SetText(kCounterKey, std::to_string(n));
        if (!store->Flush()) return 3;
        std::string ack = std::to_string(n) + "\n";
        if (::write(STDOUT_FILENO, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) return 4;
    }
}

struct CrashReport {
    int rounds = 0;
    int roundsWithAck = 0;  // rounds in which the writer completed a flush before it was killed
    int failures = 0;
    uint64_t lastAck = 0;
    std::string firstFailure;
};

// Reads acknowledgements until `until` (or, with no deadline, until the first one arrives).
// Returns false at end of stream.
inline bool ReadAcks(int fd, std::string& buffer, uint64_t& lastAck, int& count,
                     std::optional<std::chrono::steady_clock::time_point> until) {
    using Clock = std::chrono::steady_clock;
    int before = count;
    for (;;) {
        timespec timeout{10, 0};
        if (until) {
            auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*until - Clock::now()).count();
            if (left <= 0) return true;
            timeout = {static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        } else if (count > before) {
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        int ready = ::ppoll(&p, 1, &timeout, nullptr);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return false;
        if (ready == 0) {
            if (until) continue;
            return false;  // no acknowledgement for 10 s: the writer is stuck
        }
        char chunk[4096];
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t nl;
        while ((nl = buffer.find('\n')) != std::string::npos) {
            lastAck = std::stoull(buffer.substr(0, nl));
            buffer.erase(0, nl + 1);
            ++count;
        }
    }
}

// Spawns `helper write <kind> <path> <start>` `rounds` times, kills it with SIGKILL at a random
// moment, and checks after each kill that the store holds a well-formed value at or above the
// last acknowledged one.
inline CrashReport RunCrashRounds(const std::string& helper, const std::string& kind, const std::string& path,
                                  int rounds, uint32_t seed, bool stopAtFirstFailure) {
    using Clock = std::chrono::steady_clock;
    std::mt19937 random(seed);
    CrashReport report;
    auto fail = [&](const std::string& what) {
        ++report.failures;
        if (report.firstFailure.empty())
            report.firstFailure = "round " + std::to_string(report.rounds) + ": " + what;
    };
    for (int round = 0; round < rounds && !(stopAtFirstFailure && report.failures); ++round) {
        report.rounds = round + 1;
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            fail("pipe failed");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string start = std::to_string(report.lastAck + 1);
        std::string mode = "write";
        std::vector<char*> argv = {
            const_cast<char*>(helper.c_str()), mode.data(),  const_cast<char*>(kind.c_str()),
            const_cast<char*>(path.c_str()),   start.data(), nullptr};
        pid_t pid = 0;
        int rc = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            fail("cannot start " + helper + ": " + std::strerror(rc));
            break;
        }

        std::string buffer;
        uint64_t ack = 0;
        int acks = 0;
        // Most kills land in the steady write loop; some during start-up, open and recovery.
        if (random() % 4 == 0) {
            ReadAcks(fds[0], buffer, ack, acks,
                     Clock::now() +
                         std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
        } else if (ReadAcks(fds[0], buffer, ack, acks, std::nullopt)) {
            ReadAcks(fds[0], buffer, ack, acks,
                     Clock::now() +
                         std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        }
        ::kill(pid, SIGKILL);
        // Everything already in the pipe was acknowledged before the kill.
        ReadAcks(fds[0], buffer, ack, acks, Clock::now() + std::chrono::seconds(10));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (acks > 0) {
            ++report.roundsWithAck;
            report.lastAck = std::max(report.lastAck, ack);
        }
        if (!WIFSIGNALED(status)) {
            fail("the writer stopped by itself with status " + std::to_string(WEXITSTATUS(status)));
            continue;
        }

        std::unique_ptr<KeyValueStore> store = OpenStore(kind, path);
        if (!store) {
            fail("the store no longer opens");
            continue;
        }
        if (!store->HasKey(kSaveKey)) {
            if (report.lastAck > 0)
                fail("the value is gone; last acknowledged " + std::to_string(report.lastAck));
            continue;
        }
        std::optional<uint64_t> stored = ParseValue(store->GetText(kSaveKey));
        if (!stored) {
            fail("the value is torn (" + std::to_string(store->GetText(kSaveKey).size()) + " bytes)");
        } else if (*stored < report.lastAck) {
            fail("the value went back to " + std::to_string(*stored) + "; last acknowledged " +
                 std::to_string(report.lastAck));
        } else if (store->GetText(kCounterKey) != std::to_string(*stored)) {
            fail("the keys of one flush disagree: " + store->GetText(kCounterKey) + " vs " +
                 std::to_string(*stored));
        }
    }
    return report;
}

}  // namespace pantrova::crash
