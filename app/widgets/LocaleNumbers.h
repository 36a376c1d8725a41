#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// Numbers typed and shown in windows use the user's decimal separator (the
// default locale, which is the system's unless a test pins another); every
// conversion still goes through the core number-text rules.
std::string localeDecimalSeparator(const QLocale& locale = QLocale());

// A number typed by the user (blanks around it allowed), with "." or "," (or
// the locale's own mark) as its decimal mark whatever the locale: one mark, no
// grouping. nullopt when empty or no number ("4,5.2", letters). Every number
// field of every window is read through this; texts handed to the core
// calculators are read there by the same rule (tvx::parseTypedFloat).
std::optional<double> parseLocaleNumber(const QString& text, const QLocale& locale = QLocale());
std::optional<int> parseLocaleInteger(const QString& text);

// Shortest decimal text of a stored value (up to 15 significant digits).
QString shortestLocaleText(double value, const QLocale& locale = QLocale());
