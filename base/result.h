#pragma once
// The one result shape of the functions of settings, the manager's core and
// the simulator link: a value, or an Error with its code and, where useful, a
// message. A function that can fail and whose caller decides what to do
// returns a Result; exceptions stay for what nothing sensible can go on from.
// (The viewer's core passes over a failed step as its program does and gives
// what it has, with std::optional where a value can be missing.)
//
//   Result<std::string> Load(...);      // a value or an error
//   Result<void> Store(...);            // nothing or an error
//   Result<void, RenameError> Rename(); // with an enum of the caller's codes
//
// Contract:
// - ok() (and explicit bool) is true exactly when a value is held; a
//   Result<void> made by {} holds one.
// - value() requires ok(); error() requires !ok(). Breaking either is a
//   programming error and stops the program (std::abort), never undefined.
// - value_or(fallback) returns the value, or fallback when !ok().
// - Nothing here throws but the copy or move of T or of the message.
//
// Classic signatures (true/false with an out-parameter, error 5) are thin
// wrappers over a Result: see ReportTo below.

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvel::base {

// What went wrong: a code the caller can act on (errno, GetLastError, or an
// enum of the function's own) and a message for people, possibly empty.
template <typename Code = int>
struct Error {
    Error() = default;
    Error(Code errorCode, std::string errorMessage = {})
        : code(errorCode), message(std::move(errorMessage)) {}

    Code code{};
    std::string message;
};

template <typename Code>
Error(Code) -> Error<Code>;
template <typename Code>
Error(Code, const char*) -> Error<Code>;

template <typename T, typename Code = int>
class [[nodiscard]] Result {
  public:
    using value_type = T;
    using code_type = Code;

    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error<Code> error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return *Checked<0>(); }
    T& value() & { return *Checked<0>(); }
    T&& value() && { return std::move(*Checked<0>()); }
    const Error<Code>& error() const { return *Checked<1>(); }

    T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

  private:
    template <std::size_t I>
    auto* Checked() const {
        auto* held = std::get_if<I>(&state_);
        if (held == nullptr) {
            std::abort();
        }
        return const_cast<std::variant_alternative_t<I, decltype(state_)>*>(held);
    }

    std::variant<T, Error<Code>> state_;
};

// Nothing on success, or an error.
template <typename Code>
class [[nodiscard]] Result<void, Code> {
  public:
    using value_type = void;
    using code_type = Code;

    Result() = default;
    Result(Error<Code> error) : error_(std::move(error)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const Error<Code>& error() const {
        if (ok_) {
            std::abort();
        }
        return error_;
    }

  private:
    Error<Code> error_;
    bool ok_ = true;
};

// For wrappers with the classic true/false and out-parameter shape: sets out
// to success on ok() and to the error's code otherwise, so that out is
// written on every path; returns ok().
template <typename T, typename Code>
bool ReportTo(const Result<T, Code>& result, Code& out, Code success) {
    out = result.ok() ? success : result.error().code;
    return result.ok();
}

}  // namespace quorvel::base
