/*
 * Builds each report font once per style key and keeps its metrics and measured text widths beside
 * it. Both public lookups end in the private get, so equal styles always return the same Entry.
 */
#include "reports/ReportFontCache.h"

#include "reports/ReportDefinition.h"

#include <algorithm>
#include <cmath>

ReportFontCache::Entry& ReportFontCache::get(const ReportFont& font)
{
    // The size is rounded to whole pixels and floored at 1, so a style whose size rounds to 0
    // still gets a 1-pixel font.
    return get(Key{font.family, std::max(1, int(std::lround(ReportUnits::pt(font.pointSize)))), font.bold,
                   font.italic, font.underline});
}

ReportFontCache::Entry& ReportFontCache::resized(const QFont& font, int pixelSize)
{
    return get(Key{font.family(), std::max(1, pixelSize), font.bold(), font.italic(), font.underline()});
}

ReportFontCache::Entry& ReportFontCache::get(const Key& key)
{
    if (const auto it = entries_.find(key); it != entries_.end())
        return it->second;
    QFont f(std::get<0>(key));
    f.setPixelSize(std::get<1>(key));
    f.setBold(std::get<2>(key));
    f.setItalic(std::get<3>(key));
    f.setUnderline(std::get<4>(key));
    // Outlines unhinted, so that measuring and drawing agree at every scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    // std::map keeps element addresses when later keys are inserted, so Entry references handed
    // out earlier stay valid while the cache lives.
    return entries_.emplace(key, Entry{f, QFontMetricsF(f), {}}).first->second;
}

double ReportFontCache::Entry::width(const QString& text)
{
    if (const auto it = widths.constFind(text); it != widths.constEnd())
        return *it;
    const double w = metrics.horizontalAdvance(text);
    widths.insert(text, w);
    return w;
}
