#pragma once

#include <QString>

#include <string_view>

// Core texts are UTF-8; this is the one way they become Qt strings.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
