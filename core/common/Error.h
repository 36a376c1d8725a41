#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tvx {

// Core code never shows anything: it throws one of these with the exact text
// the user should see, and the app layer shows it through the prompts.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A file that could not be created, opened, read or written. `reason` is the
// system's own words for it ("Permission denied", "No space left on device"),
// empty when there are none, so a message can add them on a line of its own.
class FileError : public Error {
public:
    explicit FileError(const std::string& message, std::string reason = {})
        : Error(message), reason_(std::move(reason))
    {
    }
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

} // namespace tvx
