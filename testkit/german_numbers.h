#pragma once
// The number format of a German locale (decimal comma) for one test: C's
// LC_NUMERIC switched to the first German locale the machine has, and back
// when the object goes. A machine may have none; a test then skips.

#include <string>

namespace quorvel::testkit {

class GermanNumbers {
  public:
    GermanNumbers();
    ~GermanNumbers();
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace quorvel::testkit
