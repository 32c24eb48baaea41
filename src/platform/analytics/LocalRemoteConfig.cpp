/*
 * Reads a JSON object of keys from a file or an http(s) address and serves its values as text.
 * Fetch sends the source through a read and a parse into a Result, which a later Pump turns into
 * the fetch info, the fetched values and the caller's callback. GetString sees those values only
 * after Activate. Files are read inside Fetch itself, web addresses on a worker thread or, under
 * Emscripten, by the browser. The worker writes only result_, under mutex_, and watches stop_; the
 * other changing members have no lock, so the public calls belong on one thread.
 */
#include "platform/analytics/LocalRemoteConfig.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <curl/curl.h>
#endif

#include <optional>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/SharedLibrary.h"

namespace pantrova {
namespace {

#ifndef __EMSCRIPTEN__
// The web library and the forty it pulls in are loaded on the first web request, not at every
// start of the game: most sessions read their configuration from a file or not at all.
struct Curl {
    // decltype takes each function's exact type from curl.h without using the function, so these
    // pointers add no link-time need for the library.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    std::string error;  // why it could not be loaded
};

// The static local is set up once, even if two threads arrive together. A failed load is kept as
// well: later calls return the same error text and do not try again.
const Curl& LoadCurl() {
    static const Curl curl = [] {
        Curl c =
            SharedLibrary::Open<Curl>("libcurl.so.4", "the web library", [](SharedLibrary& lib, Curl& api) {
                PANTROVA_BIND(lib, api, global_init, curl_);
                PANTROVA_BIND(lib, api, easy_init, curl_);
                PANTROVA_BIND(lib, api, easy_setopt, curl_);
                PANTROVA_BIND(lib, api, easy_getinfo, curl_);
                PANTROVA_BIND(lib, api, easy_cleanup, curl_);
                PANTROVA_BIND(lib, api, easy_strerror, curl_);
                PANTROVA_BIND(lib, api, multi_init, curl_);
                PANTROVA_BIND(lib, api, multi_add_handle, curl_);
                PANTROVA_BIND(lib, api, multi_remove_handle, curl_);
                PANTROVA_BIND(lib, api, multi_perform, curl_);
                PANTROVA_BIND(lib, api, multi_poll, curl_);
                PANTROVA_BIND(lib, api, multi_info_read, curl_);
                PANTROVA_BIND(lib, api, multi_cleanup, curl_);
            });
        // The global setup has to come before the first easy handle, and with a failed load the
        // pointer may not be called at all. Inside the static's initializer it runs just once.
        if (c.error.empty()) c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return curl;
}

// What WriteBody gathers during one transfer. The flag is separate because curl itself reports a
// refused chunk only as a general write error.
struct Download {
    std::string body;
    bool tooLarge = false;
};

// Curl calls this for each piece of the body and takes any return other than the piece's size as a
// failure. The limit is tested before appending, so the body never grows past kMaxBytes: a total
// of exactly 1048576 bytes is accepted, one more ends the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    size_t n = size * count;
    if (d->body.size() + n > LocalRemoteConfig::kMaxBytes) {
        d->tooLarge = true;
        return 0;  // stops the transfer
    }
    d->body.append(data, n);
    return n;
}

// Runs one request to its end, blocking the calling thread, and sets `text` only on success. On
// failure `error` says why.
bool ReadWeb(const std::string& url, long timeoutSeconds, const std::atomic<bool>& stop, std::string& text,
             std::string& error) {
    const Curl& api = LoadCurl();
    if (!api.error.empty()) {
        error = api.error;
        return false;
    }
    CURL* curl = api.easy_init();
    CURLM* multi = api.multi_init();
    // Either handle may be null by itself, so the one that was made has to be freed here.
    if (!curl || !multi) {
        if (curl) api.easy_cleanup(curl);
        if (multi) api.multi_cleanup(multi);
        error = "cannot start a web request";
        return false;
    }
    Download d;
    // Curl keeps pointers to this buffer and to `d`, so both must outlive the transfer; they are
    // locals of the function that also frees the handle.
    char curlError[CURL_ERROR_SIZE] = {0};
    api.easy_setopt(curl, CURLOPT_URL, url.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Covers the whole transfer, redirects included, not each connection by itself.
    api.easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps curl from using signals for its timeouts, which would not suit a request made on a
    // worker thread.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    api.easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    api.easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    api.multi_add_handle(multi, curl);
    // Driven in short waits, so a quit during the request is noticed within one of them.
    const int waitMs = static_cast<int>(LocalRemoteConfig::kAbandonSeconds * 1000.f);
    CURLcode rc = CURLE_OK;
    bool abandoned = false;
    // `running` starts at 1 so that the transfer is driven at least once. The flag is tested
    // before each step, and the poll returns early when the socket has something to do, so 50 ms
    // is the longest wait and not a fixed delay.
    for (int running = 1; running > 0;) {
        if (stop.load()) {
            abandoned = true;
            break;
        }
        if (api.multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) api.multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
    // CURLM_OK says only that the multi handle is working. The outcome of the transfer itself,
    // such as a timeout or an unknown host, comes as a DONE message and has to be collected here.
    if (!abandoned && rc == CURLE_OK) {
        int left = 0;
        while (CURLMsg* msg = api.multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) rc = msg->data.result;
    }
    // The status must be read while the easy handle exists. After that the order is fixed by curl:
    // detach the easy handle, free it, then free the multi handle.
    long status = 0;
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.multi_remove_handle(multi, curl);
    api.easy_cleanup(curl);
    api.multi_cleanup(multi);
    if (abandoned) {
        error = "abandoned: the game is closing";
        return false;
    }
    // Tested before `rc`, because stopping in WriteBody also makes the transfer fail, and curl's
    // write error would hide the real reason.
    if (d.tooLarge) {
        error = "the answer is larger than " + std::to_string(LocalRemoteConfig::kMaxBytes) + " bytes";
        return false;
    }
    if (rc != CURLE_OK) {
        // The buffer holds the more detailed message but may be left empty; then the general text
        // for the code is used.
        error = curlError[0] ? curlError : api.easy_strerror(rc);
        return false;
    }
    // Curl counts an error page as a successful transfer, so a 404 arrives here with CURLE_OK and
    // is turned down by its status.
    if (status < 200 || status >= 300) {
        error = "the server answered HTTP " + std::to_string(status);
        return false;
    }
    text = std::move(d.body);
    return true;
}
#else
bool ReadWeb(const std::string&, long, const std::atomic<bool>&, std::string&, std::string& error) {
    // A page cannot wait for an answer; Fetch asks the browser instead.
    error = "a web address is read only through the browser";
    return false;
}
#endif

bool ReadFile(const std::string& source, const std::vector<std::filesystem::path>& folders, std::string& text,
              std::string& error) {
    // A relative path is taken below the first folder only.
    const bool relative = !std::filesystem::path(source).is_absolute();
    // Stops at the first folder that accepts the path. With folders A and B, "config.json" is
    // tried in A alone, since `relative && i > 0` ends the loop, while an absolute path is tried
    // in A and then in B. With no folders, every path is refused.
    std::optional<std::filesystem::path> path;
    for (size_t i = 0; i < folders.size() && !path && !(relative && i > 0); ++i)
        path = RegularFile::Inside(folders[i], source);
    if (!path) {
        error = "refused: not a file in the game's data folder";
        return false;
    }
    switch (RegularFile::Read(*path, LocalRemoteConfig::kMaxBytes, text, error)) {
        case RegularFile::Outcome::Read:
            return true;
        case RegularFile::Outcome::Missing:
            error = "cannot open the file: there is none";
            return false;
        case RegularFile::Outcome::Refused:
            error = "refused: " + error;
            return false;
    }
    return false;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string source, std::vector<std::filesystem::path> folders,
                                     long timeoutSeconds)
    : source_(std::move(source)), folders_(std::move(folders)), timeoutSeconds_(timeoutSeconds) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    // Must be set before the join, or closing would wait for the whole request. A callback still
    // held in done_ is dropped without being called.
    stop_ = true;
#ifdef __EMSCRIPTEN__
    // The browser's callbacks hold a bare pointer to this object, so a request still under way has
    // to be cancelled before the object goes.
    if (request_ >= 0) emscripten_async_wget2_abort(request_);
#endif
    if (worker_.joinable()) worker_.join();
}

bool LocalRemoteConfig::IsWebAddress(const std::string& source) {
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

bool LocalRemoteConfig::ReadSource(const std::string& source,
                                   const std::vector<std::filesystem::path>& folders,
                                   const std::atomic<bool>& stop, std::string& text, std::string& error,
                                   long timeoutSeconds) {
    if (source.empty()) {
        error = "no remote configuration source is set";
        return false;
    }
    return IsWebAddress(source) ? ReadWeb(source, timeoutSeconds, stop, text, error)
                                : ReadFile(source, folders, text, error);
}

// Fills a map of its own and moves it over at the end, so `values` is untouched on failure. For
// {"a": "x", "b": 3} the result is a = x and b = 3, both as text; a nested object is kept as its
// JSON text.
bool LocalRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& values,
                                    std::string& error) {
    Json doc;
    JsonErrors errors;
    if (!ParseJson(text, doc, errors)) {
        // Where, not what: the parser's message quotes the text, which may be anything.
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "expected an object of keys, found " + json_detail::TypeName(doc);
        return false;
    }
    std::map<std::string, std::string> out;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : DumpJson(it.value());
    values = std::move(out);
    return true;
}

// The cache time is ignored: each accepted call reads the source again. A call made during a
// running fetch gets Canceled at once, from inside this method, and does not replace the callback
// already waiting.
void LocalRemoteConfig::Fetch(float, std::function<void(FetchCompletion)> done) {
    if (fetching_) {
        // The running fetch answers; this call only learns that it is still going.
        info_.status = LastFetchStatus::Pending;
        if (done) done(FetchCompletion::Canceled);
        return;
    }
    // Assigning to a std::thread that is still joinable ends the program, so any earlier worker
    // must be joined before worker_ is set again.
    if (worker_.joinable()) worker_.join();
    fetching_ = true;
    done_ = std::move(done);
    info_ = FetchInfo{};
    info_.status = LastFetchStatus::Pending;
    std::string source = source_;
    // Used directly for files and copied into the worker for addresses. It reaches folders_, stop_
    // and timeoutSeconds_ through `this`, which holds because the destructor joins the worker
    // before the members go.
    auto read = [this, source] {
        Result r;
        std::string text;
        r.ok = ReadSource(source, folders_, stop_, text, r.error, timeoutSeconds_) &&
               ParseValues(text, r.values, r.error);
        return r;
    };
    // A file (or no source) is read at once and handed over at the next Pump, so its answer
    // reaches the game on the same step in every run; only a web address waits on the network.
    if (!IsWebAddress(source)) {
        // Needs no lock, as no worker is running at this point.
        result_ = read();
        return;
    }
#ifdef __EMSCRIPTEN__
    // A page has no threads: the browser fetches the address.
    FetchInBrowser(source);
#else
    // The lock is taken only after the read has finished, so Pump never waits on the network for
    // it.
    worker_ = std::thread([this, read] {
        Result r = read();
        std::lock_guard lock(mutex_);
        result_ = std::move(r);
    });
#endif
}

// Does nothing until a result is there. The result is taken out under the lock, and the rest runs
// without it, so the callback is free to call back into this object.
void LocalRemoteConfig::Pump() {
    std::optional<Result> r;
    {
        std::lock_guard lock(mutex_);
        if (!result_) return;
        r = std::move(result_);
        // Moving from an optional leaves it engaged; without the reset the next Pump would deliver
        // the same fetch again.
        result_.reset();
    }
    // Short, since the worker has nothing left to do once its result can be seen.
    if (worker_.joinable()) worker_.join();
    fetching_ = false;
    info_ = FetchInfo{};
    if (r->ok) {
        info_.status = LastFetchStatus::Success;
        // Replaced only on success, so after a failed fetch Activate still applies the last good
        // values.
        fetched_ = std::move(r->values);
    } else {
        info_.status = LastFetchStatus::Failure;
        info_.reason = FetchFailureReason::Error;
        // The source may be an address with a key in it: name it only by its kind.
        info_.message = std::string(IsWebAddress(source_) ? "remote configuration address"
                                                          : "remote configuration file \"" + source_ + "\"") +
                        ": " + r->error;
    }
    // The callback is moved out and fetching_ is already false, so `done` may start a new Fetch.
    // Clearing done_ after the call would wipe out that fetch's callback.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(r->ok ? FetchCompletion::Completed : FetchCompletion::Faulted);
}

#ifdef __EMSCRIPTEN__
// The callbacks are plain C functions without captures, so `this` travels as the user argument.
// Both clear request_, which tells the destructor there is nothing to abort, and both leave their
// answer for Pump as the worker does.
void LocalRemoteConfig::FetchInBrowser(const std::string& url) {
    auto loaded = [](unsigned, void* self, void* data, unsigned size) {
        auto* config = static_cast<LocalRemoteConfig*>(self);
        config->request_ = -1;
        Result r;
        if (size > kMaxBytes) {
            r.error = "the answer is larger than " + std::to_string(kMaxBytes) + " bytes";
        } else {
            // The browser layer frees its buffer after this callback, as the 1 in the request
            // asks, so the bytes are copied.
            std::string text(static_cast<const char*>(data), size);
            r.ok = ParseValues(text, r.values, r.error);
        }
        config->result_ = std::move(r);
    };
    auto failed = [](unsigned, void* self, int status, const char* statusText) {
        auto* config = static_cast<LocalRemoteConfig*>(self);
        config->request_ = -1;
        Result r;
        // A status of 0 means that no HTTP answer came at all.
        r.error = status ? "the server answered HTTP " + std::to_string(status) + " " + statusText
                         : std::string("the address could not be reached");
        config->result_ = std::move(r);
    };
    request_ = emscripten_async_wget2_data(url.c_str(), "GET", "", this, 1, loaded, failed, nullptr);
}
#endif

void LocalRemoteConfig::Activate() {
    // A copy, so activating twice without a new fetch changes nothing.
    active_ = fetched_;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

}  // namespace pantrova
