#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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
        QHash<QString, double> widths;

        // metrics.horizontalAdvance(text), measured once per text: a long
        // list repeats its values, and building a report and laying it out
        // measure the same cells.
        double width(const QString& text);
    };

    // The font of a report style (pixel size in report units).
    Entry& get(const ReportFont& font);
    // The same style at another pixel size.
    Entry& resized(const QFont& font, int pixelSize);

private:
    using Key = std::tuple<QString, int, bool, bool, bool>;
    Entry& get(const Key& key);

    std::map<Key, Entry> entries_;
};
