#pragma once
// The floor of the redraw: stepping through the three layer queries with
// SQLite itself and touching every column of every row the way any reader
// must (a text's bytes, a number's value), and nothing more.

#include <cstddef>
#include <string>

struct sqlite3;

namespace quorvel::viewer::bench {

class BareScan {
  public:
    explicit BareScan(const std::string& file);
    ~BareScan();
    BareScan(const BareScan&) = delete;
    BareScan& operator=(const BareScan&) = delete;

    // Scans the airfields, objects and cities; gives a checksum so that the
    // reads can't be left out.
    std::size_t Run() const;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace quorvel::viewer::bench
