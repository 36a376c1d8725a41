/*
 * Holds the state of a four-function calculator that is driven key by key. A number being typed
 * lives in typed_ with '.' as its mark, a finished result lives in shown_, and the left operand
 * and chosen operation live in accumulator_ and pending_; typing_ tells whether typed_ or shown_
 * is current. Operations fold left to right with no precedence, because each operator first
 * completes the pending one. Division by zero or a non-finite result sets an error that blocks
 * operators until a digit, a point or clear starts afresh; the user's separator is used only when
 * building the display text.
 */
#include "converter/PocketCalculator.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace tvx::converter {

PocketCalculator::PocketCalculator(std::string decimalSeparator) : separator_(std::move(decimalSeparator))
{
    // An empty separator would make the display lose its decimal mark, so '.' is used instead.
    if (separator_.empty())
        separator_ = ".";
}

void PocketCalculator::setValue(double value)
{
    clear();
    // A non-finite value is shown as 0 instead of as a result.
    shown_ = std::isfinite(value) ? value : 0.0;
}

void PocketCalculator::clear()
{
    typed_.clear();
    typing_ = false;
    shown_ = 0.0;
    accumulator_ = 0.0;
    pending_ = Operation::None;
    error_ = false;
}

void PocketCalculator::fail()
{
    clear();
    error_ = true;
}

double PocketCalculator::current() const
{
    if (!typing_)
        return shown_;
    // typed_ always uses '.', which is why parseFloat runs with its default separator; an empty
    // buffer, as left by backspacing, counts as 0.
    std::string digits = typed_;
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back(); // "5." is 5
    return parseFloat(digits.empty() ? std::string("0") : digits).value_or(0.0);
}

void PocketCalculator::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    if (error_)
        clear();
    if (!typing_) {
        typed_.clear();
        typing_ = true;
    }
    // The limit counts digits, not the point; once it is reached, further digits are ignored.
    const auto digitCount = std::count_if(typed_.begin(), typed_.end(), [](char c) { return c != '.'; });
    if (digitCount >= MaxDigits)
        return;
    // "0" then 7 gives "7", while "0." then 7 gives "0.7", because only a bare zero is replaced.
    if (typed_ == "0")
        typed_.clear(); // no leading zeros
    typed_ += static_cast<char>('0' + d);
}

void PocketCalculator::point()
{
    if (error_)
        clear();
    if (!typing_) {
        typed_.clear();
        typing_ = true;
    }
    if (typed_.find('.') != std::string::npos)
        return;
    // A point typed first starts "0."; a second point in the same number is ignored.
    if (typed_.empty())
        typed_ = "0";
    typed_ += '.';
}

void PocketCalculator::backspace()
{
    // Only the number being typed can be edited; a computed result cannot.
    if (error_ || !typing_ || typed_.empty())
        return;
    typed_.pop_back();
}

void PocketCalculator::operation(Operation op)
{
    if (error_)
        return;
    if (op == Operation::None)
        return;
    // For example, 2 + × 3 = gives 6, because × replaces the pending +.
    if (!typing_ && pending_ != Operation::None) {
        // Two operators in a row: the last one counts.
        pending_ = op;
        return;
    }
    // The pending operation is completed first, so 2 + 3 × 4 = gives 20, not 14.
    equals();
    if (error_)
        return;
    // equals leaves its result in shown_, which becomes the left operand of the new operation.
    accumulator_ = shown_;
    pending_ = op;
}

void PocketCalculator::equals()
{
    if (error_)
        return;
    const double operand = current();
    double result = operand;
    switch (pending_) {
    case Operation::Add: result = accumulator_ + operand; break;
    case Operation::Subtract: result = accumulator_ - operand; break;
    case Operation::Multiply: result = accumulator_ * operand; break;
    case Operation::Divide:
        // Division by zero is reported as an error instead of producing an infinity.
        if (operand == 0.0) {
            fail();
            return;
        }
        result = accumulator_ / operand;
        break;
    case Operation::None: break;
    }
    if (!std::isfinite(result)) {
        fail();
        return;
    }
    // Clearing the pending operation means a second = only shows the same value again.
    pending_ = Operation::None;
    typing_ = false;
    typed_.clear();
    shown_ = result == 0.0 ? 0.0 : result; // no "-0"
}

std::string PocketCalculator::display() const
{
    if (error_)
        return "Error";
    // Results are shown in general format with MaxDigits significant digits.
    if (!typing_)
        return formatGeneral(shown_, MaxDigits, 0, separator_);
    if (typed_.empty())
        return "0";
    std::string text = typed_;
    // typed_ can hold at most one '.', because point() allows only one.
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator_);
    return text;
}

std::optional<double> PocketCalculator::value() const
{
    if (error_)
        return std::nullopt;
    return current();
}

// Reshapes a typed number to use the user's separator and to show at least digits decimals, with
// digits clamped to 0..15; text that the typed-number parser rejects comes back unchanged,
// surrounding blanks included.
std::string entryTextWithDecimals(std::string_view text, int digits, std::string_view decimalSeparator)
{
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string_view trimmed = text;
    while (!trimmed.empty() && isBlank(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && isBlank(trimmed.back()))
        trimmed.remove_suffix(1);
    if (trimmed.empty() || decimalSeparator.empty() || !parseTypedFloat(trimmed, decimalSeparator))
        return std::string(text);
    // A number typed with the other decimal mark is shown with the user's.
    std::string typed(trimmed);
    for (const char* mark : {".", ","}) {
        // Each foreign mark is replaced at its first occurrence; parseTypedFloat has already
        // ensured there is at most one mark.
        if (decimalSeparator == mark)
            continue;
        if (const std::size_t at = typed.find(mark); at != std::string::npos)
            typed.replace(at, 1, decimalSeparator);
    }
    trimmed = typed;

    // Only plain "[-]digits[sep digits]" texts are reshaped; exponent forms
    // and anything else the parser accepts stay as they are.
    const std::size_t sep = trimmed.find(decimalSeparator);
    const std::string_view whole = trimmed.substr(0, sep);
    std::string_view fraction =
        sep == std::string_view::npos ? std::string_view() : trimmed.substr(sep + decimalSeparator.size());
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view wholeDigits = !whole.empty() && whole.front() == '-' ? whole.substr(1) : whole;
    if (!allDigits(wholeDigits) || !allDigits(fraction))
        return std::string(text);

    // Trailing zeros are removed first and padding then restores the wanted count, so " 4,50 "
    // with separator "." and digits 3 becomes "4.500".
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string result(whole);
    // A whole part without digits, as in a text such as "-.5", gets a 0, giving "-0.5".
    if (wholeDigits.empty())
        result += '0';
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(digits, 0, 15));
    // With no fraction left and no decimals wanted, the separator is left off, so "3.000" with
    // digits 0 becomes "3".
    if (fraction.empty() && wanted == 0)
        return result;
    result += decimalSeparator;
    result += fraction;
    if (fraction.size() < wanted)
        result.append(wanted - fraction.size(), '0');
    return result;
}

} // namespace tvx::converter
