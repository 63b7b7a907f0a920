# SQLite and SQLiteCpp for the Windows build: Debian ships them for the host
# only, so they are compiled here from the sources scripts/lib/windows-deps.sh
# prepares (cmake-args prints the two cache variables). The targets carry the
# names of Debian's SQLiteCpp package, so the viewer links them the same way
# on both sides.
set(QUORVEL_SQLITE_SOURCE_DIR "" CACHE PATH "SQLite's amalgamation (scripts/lib/windows-deps.sh sqlite)")
set(QUORVEL_SQLITECPP_SOURCE_DIR "" CACHE PATH "SQLiteCpp's source (scripts/lib/windows-deps.sh sqlitecpp)")

quorvel_require_cached_source(QUORVEL_SQLITE_SOURCE_DIR sqlite3.c)
quorvel_require_cached_source(QUORVEL_SQLITECPP_SOURCE_DIR src/Database.cpp)

add_library(quorvel_sqlite3 STATIC ${QUORVEL_SQLITE_SOURCE_DIR}/sqlite3.c)
target_include_directories(quorvel_sqlite3 SYSTEM PUBLIC ${QUORVEL_SQLITE_SOURCE_DIR})
# As Debian builds it: column metadata for SQLiteCpp's getColumnOriginName.
target_compile_definitions(quorvel_sqlite3 PUBLIC SQLITE_ENABLE_COLUMN_METADATA)

set(sqlitecpp_dir ${QUORVEL_SQLITECPP_SOURCE_DIR})
add_library(SQLiteCpp STATIC
    ${sqlitecpp_dir}/src/Backup.cpp
    ${sqlitecpp_dir}/src/Column.cpp
    ${sqlitecpp_dir}/src/Database.cpp
    ${sqlitecpp_dir}/src/Exception.cpp
    ${sqlitecpp_dir}/src/Savepoint.cpp
    ${sqlitecpp_dir}/src/Statement.cpp
    ${sqlitecpp_dir}/src/Transaction.cpp)
target_include_directories(SQLiteCpp SYSTEM PUBLIC ${sqlitecpp_dir}/include)
target_link_libraries(SQLiteCpp PUBLIC quorvel_sqlite3)
target_compile_features(SQLiteCpp PUBLIC cxx_std_11)
