/*
 * Holds a finished report as pages and sends them to a printer, a PDF file, an image or a saved
 * report file, which it can also read back. A document built from a layout paints its laid-out
 * items directly, while one loaded from a file keeps only the recorded pictures of its pages.
 * Every output goes through paintPage, so all of them show the same pages. A saved file holds a
 * header (magic number and version), then a payload with the title, an orientation byte, the page
 * count and the page pictures, then a SHA-256 hash of that payload. Loading checks these parts in
 * the same order.
 */
#include "reports/ReportDocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr quint32 ReportFileMagic = 0x54565852; // "TVXR"
constexpr quint16 ReportFileVersion = 1;
// Saving and loading pin the same stream version, so the encoding of strings and pictures cannot
// drift between the two.
constexpr int StreamVersion = QDataStream::Qt_6_0;
// Far beyond any real report; a damaged count must not allocate wildly.
constexpr quint32 MaxPages = 10000;
// A file larger than 512 MiB is refused as damaged before any of it is read.
constexpr qint64 MaxFileSize = qint64(512) * 1024 * 1024;

QString damagedMessage(const QString& path)
{
    return QStringLiteral("The file \"%1\" is not a Trovanex report or it is damaged.").arg(path);
}

void setScale(QPainter& painter, const QPaintDevice& device)
{
    // Converts report units to device dots; a 600 dpi printer gets a scale of 600 / 1200 = 0.5, so
    // 1200 units (one inch) become 600 dots.
    painter.scale(device.logicalDpiX() / ReportUnits::perInch, device.logicalDpiY() / ReportUnits::perInch);
}

} // namespace

void paintLaidOutPage(QPainter& painter, const LaidOutPage& page)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Setting a font makes the painter resolve it anew; items of one style
    // share their font, so it is set only when the style changes.
    const QFont* font = nullptr;
    // Items are painted in list order, so a later item covers an earlier one.
    for (const LaidOutItem& item : page.items) {
        switch (item.kind) {
        case LaidOutItem::Kind::Text:
            // Fonts are compared by value; the pointer refers into the page, which outlives this
            // loop.
            if (font == nullptr || !(item.font == *font)) {
                painter.setFont(item.font);
                font = &item.font;
            }
            painter.setPen(item.color);
            // TextDontClip lets a text that is wider than its rect still print in full.
            painter.drawText(item.rect, int(item.alignment) | Qt::TextSingleLine | Qt::TextDontClip, item.text);
            break;
        case LaidOutItem::Kind::Line:
            painter.setPen(QPen(item.color, item.penWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        case LaidOutItem::Kind::Rect:
        case LaidOutItem::Kind::Ellipse:
            if (item.penWidth > 0)
                painter.setPen(QPen(item.color, item.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            else
                painter.setPen(Qt::NoPen);
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            if (item.kind == LaidOutItem::Kind::Rect)
                painter.drawRect(item.rect);
            else
                painter.drawEllipse(item.rect);
            // Clears the fill so the painter leaves each shape with no brush set.
            painter.setBrush(Qt::NoBrush);
            break;
        case LaidOutItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        }
    }
}

// Title and orientation are copied out of the layout so that saving and PDF export read the same
// members as a loaded document.
ReportDocument::ReportDocument(LaidOutReport report)
    : laid_(std::move(report)), title_(laid_->title), orientation_(laid_->orientation)
{
}

int ReportDocument::pageCount() const
{
    // A document has either a layout or loaded pictures, never both.
    return laid_ ? laid_->pageCount() : int(pictures_.size());
}

QPageLayout ReportDocument::pageLayout() const
{
    // US Letter with zero margins: pages are painted over the whole sheet.
    return QPageLayout(QPageSize(QPageSize::Letter),
                       orientation_ == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

void ReportDocument::paintPage(QPainter& painter, const QPaintDevice& device, int index) const
{
    // An index out of range paints nothing.
    if (index < 0 || index >= pageCount())
        return;
    // save/restore keeps the scale from building up when one painter paints several pages.
    painter.save();
    if (laid_) {
        setScale(painter, device);
        paintLaidOutPage(painter, laid_->pages[std::size_t(index)]);
    } else {
        // A picture replays at the device's resolution by itself.
        painter.drawPicture(0, 0, pictures_[std::size_t(index)]);
    }
    painter.restore();
}

bool ReportDocument::print(QPrinter& printer, int fromPage, int toPage, int copies) const
{
    const int count = pageCount();
    if (count == 0)
        return true;
    // Page numbers are 1-based, 0 or less means no limit, and values are clamped; with 5 pages,
    // from 3 to 9 prints pages 3 to 5.
    const int first = fromPage > 0 ? std::min(fromPage, count) : 1;
    const int last = toPage > 0 ? std::min(toPage, count) : count;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool firstSheet = true;
    // Copies are collated: each copy prints the whole range before the next one starts. Fewer than
    // one copy counts as one.
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int page = first; page <= last; ++page) {
            // A new sheet is started before every page except the very first; if that fails,
            // printing stops with false.
            if (!firstSheet && !printer.newPage())
                return false;
            firstSheet = false;
            paintPage(painter, printer, page - 1);
        }
    }
    return painter.end();
}

bool ReportDocument::exportPdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout()); // after the output format, which resets it
    printer.setDocName(title_);
    printer.setCreator(QStringLiteral("Trovanex Voze"));
    return print(printer);
}

QImage ReportDocument::renderPage(int index, int dpi) const
{
    // Letter in portrait is 8.5 x 11 inches, so 150 dpi gives 1275 x 1650 pixels.
    const QSizeF inches = pageLayout().fullRect(QPageLayout::Inch).size();
    QImage image(int(inches.width() * dpi + 0.5), int(inches.height() * dpi + 0.5), QImage::Format_RGB32);
    // 150 dpi is about 5906 dots per metre, so the image reports roughly 150 dpi and setScale
    // matches the pixel size.
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new RGB32 image is not initialised, so it is filled with white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, image, index);
    return image;
}

std::vector<QPicture> ReportDocument::pictures() const
{
    if (!laid_)
        return pictures_;
    std::vector<QPicture> out;
    for (int i = 0; i < laid_->pageCount(); ++i) {
        // Each laid-out page is recorded into a picture through paintPage; the painter is ended
        // before the picture is moved.
        QPicture picture;
        QPainter painter(&picture);
        paintPage(painter, picture, i);
        painter.end();
        out.push_back(std::move(picture));
    }
    return out;
}

// Returns an empty string on success, otherwise a message for the user.
QString ReportDocument::save(const QString& path) const
{
    QByteArray payload;
    {
        // The payload is built in full first so that the hash can cover it.
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        const std::vector<QPicture> pages = pictures();
        out << title_ << quint8(orientation_ == PageOrientation::Portrait ? 0 : 1) << quint32(pages.size());
        for (const QPicture& page : pages)
            out << page;
    }
    // QSaveFile replaces the target only on commit, so a failed save leaves any existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The report could not be saved to \"%1\".").arg(path);
    QDataStream out(&file);
    out.setVersion(StreamVersion);
    out << ReportFileMagic << ReportFileVersion << payload
        << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    if (out.status() != QDataStream::Ok || !file.commit())
        return QStringLiteral("The report could not be saved to \"%1\".").arg(path);
    return {};
}

// On failure, returns nullopt and puts the message in *error when error is given.
std::optional<ReportDocument> ReportDocument::load(const QString& path, QString* error)
{
    auto fail = [&](const QString& message) -> std::optional<ReportDocument> {
        if (error != nullptr)
            *error = message;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The file \"%1\" could not be opened.").arg(path));
    if (file.size() > MaxFileSize)
        return fail(damagedMessage(path));
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // A short or truncated file sets the stream status, so it fails here or at a later status
    // check.
    if (in.status() != QDataStream::Ok || magic != ReportFileMagic)
        return fail(damagedMessage(path));
    // Any version other than 1 is refused; the message calls it newer.
    if (version != ReportFileVersion)
        return fail(QStringLiteral("The report \"%1\" was saved by a newer version of the program.").arg(path));
    QByteArray payload;
    QByteArray hash;
    in >> payload >> hash;
    // The payload is parsed only after its hash matches.
    if (in.status() != QDataStream::Ok || hash != QCryptographicHash::hash(payload, QCryptographicHash::Sha256))
        return fail(damagedMessage(path));

    QDataStream body(payload);
    body.setVersion(StreamVersion);
    ReportDocument doc;
    quint8 orientation = 0;
    quint32 count = 0;
    body >> doc.title_ >> orientation >> count;
    // Orientation must be 0 or 1, and the page count is capped before the pictures are read.
    if (body.status() != QDataStream::Ok || orientation > 1 || count > MaxPages)
        return fail(damagedMessage(path));
    doc.orientation_ = orientation == 0 ? PageOrientation::Portrait : PageOrientation::Landscape;
    for (quint32 i = 0; i < count; ++i) {
        QPicture page;
        body >> page;
        if (body.status() != QDataStream::Ok)
            return fail(damagedMessage(path));
        doc.pictures_.push_back(std::move(page));
    }
    return doc;
}
