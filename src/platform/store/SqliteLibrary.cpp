/*
 * Loads SQLite at run time and gathers the functions the save store calls into one shared table.
 * The store tests the table's error text before its first call, since the function members are
 * usable only when loading succeeded.
 */
#include "platform/store/SqliteLibrary.h"

#include "platform/SharedLibrary.h"

namespace pantrova {

const SqliteLibrary& SqliteLibrary::Get() {
    // Built on the first call and kept for the life of the process; C++ makes this initialisation
    // thread safe.
    static const SqliteLibrary api = SharedLibrary::Open<SqliteLibrary>(
        "libsqlite3.so.0", "the database library", [](SharedLibrary& lib, SqliteLibrary& c) {
            PANTROVA_BIND(lib, c, open_v2, sqlite3_);
            PANTROVA_BIND(lib, c, close, sqlite3_);
            PANTROVA_BIND(lib, c, busy_timeout, sqlite3_);
            PANTROVA_BIND(lib, c, exec, sqlite3_);
            PANTROVA_BIND(lib, c, prepare_v2, sqlite3_);
            PANTROVA_BIND(lib, c, step, sqlite3_);
            PANTROVA_BIND(lib, c, reset, sqlite3_);
            PANTROVA_BIND(lib, c, finalize, sqlite3_);
            PANTROVA_BIND(lib, c, clear_bindings, sqlite3_);
            PANTROVA_BIND(lib, c, bind_text, sqlite3_);
            // Takes an explicit length, so the store can write text with embedded zero bytes
            // whole.
            PANTROVA_BIND(lib, c, bind_text64, sqlite3_);
            PANTROVA_BIND(lib, c, bind_int, sqlite3_);
            PANTROVA_BIND(lib, c, bind_int64, sqlite3_);
            PANTROVA_BIND(lib, c, column_type, sqlite3_);
            PANTROVA_BIND(lib, c, column_text, sqlite3_);
            PANTROVA_BIND(lib, c, column_bytes, sqlite3_);
            PANTROVA_BIND(lib, c, column_int, sqlite3_);
            PANTROVA_BIND(lib, c, column_int64, sqlite3_);
            PANTROVA_BIND(lib, c, errmsg, sqlite3_);
            PANTROVA_BIND(lib, c, extended_errcode, sqlite3_);
            // Tells the store whether a failed flush left a transaction open that needs a
            // rollback.
            PANTROVA_BIND(lib, c, get_autocommit, sqlite3_);
        });
    return api;
}

}  // namespace pantrova
