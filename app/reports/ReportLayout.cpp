/*
 * Turns a ReportDefinition into a LaidOutReport: pages of positioned text, image and shape items.
 * layoutReport runs one Layouter. It opens a page with page headers, the title on page 1 and
 * column headers, then places each detail band. A band without a table is placed once; a band with
 * a table is placed once per record. A page breaks when a band would cross the footer area, and
 * footers close each page. buildBand turns a band's elements into items in band coordinates, using
 * the report's font cache, and put moves them onto the current page. Text files and images are
 * read once per path and kept for the run.
 */
#include "reports/ReportLayout.h"

#include "reports/ReportFontCache.h"

#include "common/Cp1252.h"
#include "table/FieldText.h"
#include "table/RecordTable.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

QStringList LaidOutPage::texts() const
{
    QStringList out;
    for (const LaidOutItem& item : items)
        if (item.kind == LaidOutItem::Kind::Text)
            out << item.text;
    return out;
}

QStringList LaidOutPage::textsNamed(const QString& name) const
{
    QStringList out;
    for (const LaidOutItem& item : items)
        if (item.kind == LaidOutItem::Kind::Text && item.name == name)
            out << item.text;
    return out;
}

// A throwaway cache is built per call, so nothing is shared between calls, but the font gets the
// same pixel size and hinting as fonts used during layout.
QFont reportQFont(const ReportFont& font)
{
    return ReportFontCache().get(font).font;
}

namespace {

// Text of a field value as a grid shows it, in the report's locale.
QString fieldText(const tvx::Field& field, const tvx::Value& v, const QLocale& locale)
{
    // The locale's decimal point and group separator are passed as strings, so number formatting
    // follows the report's locale.
    return QString::fromStdString(tvx::fieldDisplayText(
        field, v, {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()}));
}

// Splits a text into lines no wider than `width`: at explicit line breaks,
// then between words, and inside a word only when it is wider on its own.
QStringList wrapText(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    QString normalized = text;
    // CRLF is replaced first, then any lone CR; "a\r\nb" becomes two paragraphs, not two plus an
    // empty one.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        // A paragraph that fits is kept whole, which also keeps empty paragraphs as empty lines.
        if (fm.horizontalAdvance(paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            // When the very first word is too wide, line is still empty and no empty line is
            // emitted.
            if (!line.isEmpty())
                lines << line;
            line = word;
            // A single word wider than the block is cut where it must be.
            while (line.size() > 1 && fm.horizontalAdvance(line) > width) {
                // Shrinks from one character short of the whole word but never below 1, so each
                // pass emits at least one character and the loop ends. At 3 characters per width,
                // "abcdefg" gives "abc" and "def", and "g" stays as the start of the next line.
                qsizetype n = line.size() - 1;
                while (n > 1 && fm.horizontalAdvance(line.left(n)) > width)
                    --n;
                lines << line.left(n);
                line = line.mid(n);
            }
        }
        lines << line;
    }
    return lines;
}

// Used once per run: its members hold the page and row state that buildBand, systemText and the
// page methods read while placing bands.
class Layouter {
public:
    explicit Layouter(ReportDefinition& report) : report_(report) {}

    LaidOutReport run();

private:
    // Items stay relative to the band's top-left until put places them; height starts at the
    // band's own height and only grows through text blocks.
    struct BandItems {
        std::vector<LaidOutItem> items; // band coordinates
        double height = 0;
    };

    void startPage();
    void finishPage(bool last);
    double placeFixedBand(const ReportBand& band, double top);
    void placeDetail(const ReportBand& band);
    BandItems buildBand(const ReportBand& band);
    void addTextItem(BandItems& out, const ReportElement& e, const QString& text);
    void addTextBlock(BandItems& out, const ReportElement& e);
    QString systemText(SystemValue value) const;
    QString loadText(const QString& path);
    QImage loadImage(const QString& path);
    double footerHeight();
    void put(const LaidOutItem& item, double pageY);

    ReportDefinition& report_;
    LaidOutReport out_;
    QDateTime printTime_;
    // Count of pages started so far; it is also the page number that PageNumber system values
    // show.
    int page_ = 0;
    double y_ = 0;          // next free position on the page, sheet units
    double contentTop_ = 0; // first position below the headers of the page
    double footerTop_ = 0;
    // Restarts for every detail band, so a band without a table is always numbered 1.
    int detailNumber_ = 0;
    // The table and row being placed. Field elements of bands without their own table, such as
    // headers and footers, read this row. haveRow_ stays true after a table band ends, so later
    // bands still see its last row.
    const tvx::RecordTable* table_ = nullptr;
    std::size_t row_ = 0;
    bool haveRow_ = false;
    QHash<QString, QString> texts_;
    QHash<QString, QImage> images_;
};

LaidOutReport Layouter::run()
{
    out_.title = report_.title();
    out_.orientation = report_.orientation();
    out_.pageWidth = report_.pageWidth();
    out_.pageHeight = report_.pageHeight();
    out_.margin = report_.marginUnits();
    // One time for the whole run, so every DateTime value on every page matches.
    printTime_ = report_.printTime().isValid() ? report_.printTime() : QDateTime::currentDateTime();

    // Empty check: no pages are made only if at least one detail band has a table, no detail band
    // lacks one, every such table has no records, and printIfEmpty is off.
    bool anyTable = false;
    bool anyRecord = false;
    for (const ReportBand& band : report_.bands()) {
        if (band.kind != BandKind::Detail)
            continue;
        if (band.table == nullptr)
            anyRecord = true;
        else {
            anyTable = true;
            anyRecord = anyRecord || band.table->recordCount() > 0;
        }
    }
    if (anyTable && !anyRecord && !report_.options().printIfEmpty)
        return out_;

    // Page 1 is started even when there are no detail bands, so headers and footers still print.
    startPage();
    for (const ReportBand& band : report_.bands()) {
        if (band.kind != BandKind::Detail)
            continue;
        detailNumber_ = 0;
        if (band.table == nullptr) {
            ++detailNumber_;
            placeDetail(band);
            continue;
        }
        table_ = band.table;
        // row_ is set before placeDetail, because buildBand reads the row when it builds Field
        // elements.
        for (std::size_t row = 0; row < band.table->recordCount(); ++row) {
            row_ = row;
            haveRow_ = true;
            ++detailNumber_;
            placeDetail(band);
        }
    }
    // The final footer is placed only if footerOnLastPage allows it.
    finishPage(true);
    return std::move(out_);
}

void Layouter::startPage()
{
    ++page_;
    out_.pages.emplace_back();
    // The callback runs before any band is built, so it can change the definition for this page.
    if (report_.startPage())
        report_.startPage()(report_, page_);
    // y_ starts at the top margin; vertical positions passed to put already include it.
    y_ = out_.margin;
    const bool first = page_ == 1;
    for (const ReportBand& band : report_.bands())
        if (band.kind == BandKind::PageHeader && (!first || report_.options().headerOnFirstPage)) {
            y_ += placeFixedBand(band, y_);
        }
    if (first)
        for (const ReportBand& band : report_.bands())
            if (band.kind == BandKind::Title)
                y_ += placeFixedBand(band, y_);
    for (const ReportBand& band : report_.bands())
        if (band.kind == BandKind::ColumnHeader)
            y_ += placeFixedBand(band, y_);
    contentTop_ = y_;
    // Footers are built here only to measure them; page numbers and rows are read again when
    // finishPage places them.
    footerTop_ = out_.pageHeight - out_.margin - footerHeight();
}

void Layouter::finishPage(bool last)
{
    if (last && !report_.options().footerOnLastPage)
        return;
    double top = footerTop_;
    for (const ReportBand& band : report_.bands())
        if (band.kind == BandKind::PageFooter)
            top += placeFixedBand(band, top);
}

double Layouter::footerHeight()
{
    double h = 0;
    for (const ReportBand& band : report_.bands())
        if (band.kind == BandKind::PageFooter)
            h += buildBand(band).height;
    return h;
}

void Layouter::put(const LaidOutItem& item, double pageY)
{
    LaidOutItem placed = item;
    // The margin is added horizontally only, because pageY already contains the top margin.
    placed.rect.translate(out_.margin, pageY);
    out_.pages.back().items.push_back(std::move(placed));
}

// Headers, titles and footers: placed whole at `top`; returns their height.
double Layouter::placeFixedBand(const ReportBand& band, double top)
{
    const BandItems b = buildBand(band);
    for (const LaidOutItem& item : b.items)
        put(item, top);
    return b.height;
}

void Layouter::placeDetail(const ReportBand& band)
{
    BandItems b = buildBand(band);
    // A band that does not fit below the previous ones starts a new page.
    if (y_ + b.height > footerTop_ + 0.5 && y_ > contentTop_) {
        finishPage(false);
        startPage();
    }
    if (y_ + b.height <= footerTop_ + 0.5) {
        for (const LaidOutItem& item : b.items)
            put(item, y_);
        y_ += b.height;
        return;
    }
    // Taller than a page: text lines continue on the following pages.
    std::stable_sort(b.items.begin(), b.items.end(),
                     [](const LaidOutItem& l, const LaidOutItem& r) { return l.rect.top() < r.rect.top(); });
    double offset = 0; // band position shown at the top of the current page part
    for (const LaidOutItem& item : b.items) {
        // Example: footerTop_ 1000, y_ 100, a text line at top 950 and 20 high. It would end at
        // 1070, so a new page starts, offset becomes 950, and the line lands at the new y_.
        const double top = y_ + item.rect.top() - offset;
        if (item.kind == LaidOutItem::Kind::Text && top + item.rect.height() > footerTop_ + 0.5 &&
            item.rect.top() > offset) {
            finishPage(false);
            startPage();
            offset = item.rect.top();
        }
        put(item, y_ - offset);
    }
    // Clamped so the next band never starts below the footer line.
    y_ = std::min(footerTop_, y_ + b.height - offset);
}

Layouter::BandItems Layouter::buildBand(const ReportBand& band)
{
    BandItems out;
    out.height = band.height;
    for (const ReportElement& e : band.elements) {
        switch (e.kind) {
        case ReportElement::Kind::Label:
            addTextItem(out, e, e.text);
            break;
        case ReportElement::Kind::Field: {
            QString text;
            // The band's own table is used first, else the row being placed. The text stays empty
            // when there is no row, the row is out of range or the field name is not found.
            const tvx::RecordTable* table = band.table != nullptr ? band.table : table_;
            if (table != nullptr && haveRow_ && row_ < table->recordCount()) {
                if (const auto index = table->indexOf(e.fieldName.toStdString()))
                    text = fieldText(table->field(*index), table->valueAt(row_, *index), report_.locale());
            }
            addTextItem(out, e, text);
            break;
        }
        case ReportElement::Kind::System:
            addTextItem(out, e, e.text + systemText(e.system));
            break;
        case ReportElement::Kind::TextBlock:
            addTextBlock(out, e);
            break;
        case ReportElement::Kind::Image: {
            // An element's own image wins over its file; an image that cannot be loaded adds no
            // item.
            const QImage image = !e.image.isNull() ? e.image : loadImage(e.filePath);
            if (image.isNull())
                break;
            LaidOutItem item;
            item.kind = LaidOutItem::Kind::Image;
            item.band = band.kind;
            item.name = e.name;
            item.rect = e.rect;
            if (e.keepAspect && image.width() > 0 && image.height() > 0) {
                // Fits the image's size inside the rect and keeps the top-left corner; a 200×100
                // image in a 50×50 rect becomes 50×25.
                const QSizeF fitted = QSizeF(image.size()).scaled(e.rect.size(), Qt::KeepAspectRatio);
                item.rect = QRectF(e.rect.topLeft(), fitted);
            }
            item.image = image;
            out.items.push_back(std::move(item));
            break;
        }
        case ReportElement::Kind::Line:
        case ReportElement::Kind::Rect:
        case ReportElement::Kind::Ellipse: {
            LaidOutItem item;
            item.kind = e.kind == ReportElement::Kind::Line   ? LaidOutItem::Kind::Line
                        : e.kind == ReportElement::Kind::Rect ? LaidOutItem::Kind::Rect
                                                              : LaidOutItem::Kind::Ellipse;
            item.name = e.name;
            item.rect = e.rect;
            item.penWidth = e.penWidth;
            item.color = e.penColor;
            item.fill = e.fill;
            out.items.push_back(std::move(item));
            break;
        }
        }
    }
    // Shapes never set band themselves, so every item gets the band kind here.
    for (LaidOutItem& item : out.items)
        item.band = band.kind;
    return out;
}

void Layouter::addTextItem(BandItems& out, const ReportElement& e, const QString& text)
{
    LaidOutItem item;
    item.kind = LaidOutItem::Kind::Text;
    item.name = e.name;
    item.rect = e.rect;
    ReportFontCache::Entry& style = report_.fonts().get(e.font);
    item.font = style.font;
    // A zero or negative height takes the font's line height.
    if (item.rect.height() <= 0)
        item.rect.setHeight(style.metrics.height());
    item.text = text;
    if (e.fitWidth && item.rect.width() > 0) {
        const double wide = style.width(text);
        if (wide > item.rect.width()) {
            // Shrinks to no less than half size. A 100-wide rect with 160-wide text gives scale
            // 0.625; a 16-pixel font becomes floor(10) = 10 pixels. Text that is still too wide is
            // elided on the right.
            const double scale = std::max(0.5, item.rect.width() / wide);
            const ReportFontCache::Entry& smaller =
                report_.fonts().resized(style.font, int(std::floor(style.font.pixelSize() * scale)));
            item.font = smaller.font;
            item.text = smaller.metrics.elidedText(text, Qt::ElideRight, item.rect.width());
        }
    }
    item.color = e.font.color;
    item.alignment = e.alignment;
    out.items.push_back(std::move(item));
}

void Layouter::addTextBlock(BandItems& out, const ReportElement& e)
{
    // A file path, when set, replaces the element's own text.
    const QString text = e.filePath.isEmpty() ? e.text : loadText(e.filePath);
    ReportFontCache::Entry& style = report_.fonts().get(e.font);
    const QFont& font = style.font;
    const QFontMetricsF& fm = style.metrics;
    const double lineHeight = fm.lineSpacing();
    QStringList lines = wrapText(text, fm, e.rect.width());
    // Trailing blank lines are dropped so they neither take room nor make a growing block taller.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    if (!e.grow) {
        // A fixed block shows the lines that fit.
        const auto fit = qsizetype(std::max(0.0, std::floor((e.rect.height() + 0.5) / lineHeight)));
        if (lines.size() > fit)
            lines = lines.mid(0, fit);
    }
    const Qt::Alignment horizontal = e.alignment & Qt::AlignHorizontal_Mask;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The index still advances, so the following lines keep their positions.
        if (lines[i].isEmpty())
            continue; // an empty line only takes its room
        LaidOutItem item;
        item.kind = LaidOutItem::Kind::Text;
        item.name = e.name;
        item.rect = QRectF(e.rect.left(), e.rect.top() + double(i) * lineHeight, e.rect.width(), lineHeight);
        item.font = font;
        item.text = lines[i];
        item.color = e.font.color;
        item.alignment = horizontal | Qt::AlignVCenter;
        out.items.push_back(std::move(item));
    }
    if (e.grow)
        out.height = std::max(out.height, e.rect.top() + double(lines.size()) * lineHeight + lineHeight / 2);
}

QString Layouter::systemText(SystemValue value) const
{
    switch (value) {
    case SystemValue::DateTime:
        // PageNumber and DetailNumber read the Layouter's state when the band is built, so footers
        // show the page being closed.
        return report_.locale().toString(printTime_, QLocale::ShortFormat);
    case SystemValue::PageNumber:
        return QString::number(page_);
    case SystemValue::ReportTitle:
        return report_.title();
    case SystemValue::DetailNumber:
        return QString::number(detailNumber_);
    }
    return {};
}

QString Layouter::loadText(const QString& path)
{
    if (const auto it = texts_.constFind(path); it != texts_.constEnd())
        return *it;
    QString text;
    QFile file(path);
    // Text blocks are short notes; a huge file is not one.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly) && file.size() < 1024 * 1024) {
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        // Any invalid UTF-8 sequence makes the whole file be decoded again through
        // tvx::cp1252ToUtf8.
        if (utf8.hasError())
            text = QString::fromStdString(tvx::cp1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    }
    texts_.insert(path, text);
    return text;
}

QImage Layouter::loadImage(const QString& path)
{
    if (const auto it = images_.constFind(path); it != images_.constEnd())
        return *it;
    QImage image;
    // A failed load leaves a null image; it is cached too, so a missing file is not tried again.
    if (!path.isEmpty())
        image.load(path);
    images_.insert(path, image);
    return image;
}

} // namespace

LaidOutReport layoutReport(ReportDefinition& report)
{
    return Layouter(report).run();
}
