#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <map>
#include <tuple>

struct ReportFont;

// Fonts and their metrics made once per style (family, pixel size, bold,
// italic, underline) while a report is laid out. Items of the same style
// share one QFont, so the painter also sees the same font again and again.
class ReportFontCache {
public:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
    };

    // The font of a report style (pixel size in report units).
    const Entry& get(const ReportFont& font);
    // The same style at another pixel size.
    const Entry& resized(const QFont& font, int pixelSize);

private:
    using Key = std::tuple<QString, int, bool, bool, bool>;
    const Entry& get(const Key& key);

    std::map<Key, Entry> entries_;
};
