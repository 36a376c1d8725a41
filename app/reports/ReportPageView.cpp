/*
 * Scroll area that shows a report's pages one below another. Sizes come from the document's page
 * size in inches times the screen's logical dpi and the zoom. pitch is one page plus the gap, and
 * the scrolled height is the page count times pitch plus one gap. paintEvent draws only the pages
 * crossing the viewport: pageImage renders each once per zoom into images_, and dropFarPages frees
 * pages far from view. Fit modes recompute the zoom on resize, and scrolling updates the current
 * page and emits previewChanged.
 */
#include "reports/ReportPageView.h"

#include "reports/ReportDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Gap = 10;           // pixels around and between pages
constexpr int KeptAround = 2;     // drawn pages kept beyond the visible ones
constexpr double MinZoom = 0.05;
constexpr double MaxZoom = 8.0;

} // namespace

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Always there, so that fitting to the width cannot make it come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void ReportPageView::setDocument(const ReportDocument* document)
{
    document_ = document;
    updatePreview();
}

void ReportPageView::updatePreview()
{
    images_.clear();
    // Keeps the current page in range for the new document; with no pages it stays 1.
    current_ = std::clamp(current_, 1, std::max(1, pageCount()));
    applyZoomMode();
    updateScrollBars();
    viewport()->update();
    emit previewChanged();
}

int ReportPageView::pageCount() const
{
    return document_ != nullptr ? document_->pageCount() : 0;
}

QSizeF ReportPageView::pageSizeAt(double zoom) const
{
    if (document_ == nullptr)
        return {};
    const QSizeF inches = document_->pageLayout().fullRect(QPageLayout::Inch).size();
    // Example: 8.5 inches at 96 dpi and zoom 1 gives 816 pixels.
    return inches * (viewport()->logicalDpiX() * zoom);
}

double ReportPageView::pitch() const
{
    return pageSizeAt(zoom_).height() + Gap;
}

int ReportPageView::contentWidth() const
{
    return int(std::ceil(pageSizeAt(zoom_).width())) + 2 * Gap;
}

void ReportPageView::setCurrentPage(int page)
{
    const int count = pageCount();
    if (count == 0)
        return;
    current_ = std::clamp(page, 1, count);
    // The flag keeps scrollContentsBy from replacing current_ with the page under the middle while
    // this scroll is made.
    settingPage_ = true;
    verticalScrollBar()->setValue(int(std::lround(double(current_ - 1) * pitch())));
    settingPage_ = false;
    emit previewChanged();
}

void ReportPageView::setZoomFactor(double zoom)
{
    // Any explicit zoom switches to Custom, even when the value does not change.
    mode_ = ZoomMode::Custom;
    const double clamped = std::clamp(zoom, MinZoom, MaxZoom);
    if (clamped == zoom_)
        return;
    zoom_ = clamped;
    // Images drawn at the old zoom would be scaled, so they are dropped.
    images_.clear();
    updateScrollBars();
    setCurrentPage(current_);
    viewport()->update();
}

void ReportPageView::fitInView()
{
    mode_ = ZoomMode::FitInView;
    applyZoomMode();
}

void ReportPageView::fitToWidth()
{
    mode_ = ZoomMode::FitToWidth;
    applyZoomMode();
}

void ReportPageView::applyZoomMode()
{
    if (mode_ == ZoomMode::Custom || document_ == nullptr)
        return;
    const QSizeF unit = pageSizeAt(1.0);
    if (unit.isEmpty())
        return;
    // A Gap is kept on each side: an 836-pixel viewport with an 816-pixel page at zoom 1 gives
    // (836 - 20) / 816 = 1.0.
    const double byWidth = double(viewport()->width() - 2 * Gap) / unit.width();
    const double byHeight = double(viewport()->height() - 2 * Gap) / unit.height();
    const double zoom =
        std::clamp(mode_ == ZoomMode::FitInView ? std::min(byWidth, byHeight) : byWidth, MinZoom, MaxZoom);
    if (zoom != zoom_) {
        zoom_ = zoom;
        images_.clear();
    }
    updateScrollBars();
    // Scrolls back to the current page, whose position moved with the new pitch.
    setCurrentPage(current_);
    viewport()->update();
}

void ReportPageView::updateScrollBars()
{
    const int count = pageCount();
    const double height = count == 0 ? 0 : double(count) * pitch() + Gap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 10));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(height)) - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, viewport()->width() / 10));
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth() - viewport()->width()));
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (mode_ == ZoomMode::Custom)
        updateScrollBars();
    else
        applyZoomMode();
}

void ReportPageView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (settingPage_ || pageCount() == 0)
        return;
    // The page under the middle of the view is the current one.
    const double middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
    // Example: pitch 1066, scroll value 1000 and viewport height 400 give a middle of 1200, which
    // is page 2.
    const int page = std::clamp(int(std::floor(middle / pitch())) + 1, 1, pageCount());
    if (page != current_) {
        current_ = page;
        emit previewChanged();
    }
}

const QImage& ReportPageView::pageImage(int index)
{
    auto it = images_.find(index);
    if (it == images_.end()) {
        // Sharp on high-density screens: drawn at the device's pixels.
        const double ratio = std::max(1.0, viewport()->devicePixelRatioF());
        const int dpi = std::max(1, int(std::lround(viewport()->logicalDpiX() * zoom_ * ratio)));
        QImage image = document_->renderPage(index, dpi);
        image.setDevicePixelRatio(ratio);
        it = images_.emplace(index, std::move(image)).first;
        ++pagesDrawn_;
    }
    return it->second;
}

void ReportPageView::dropFarPages(int first, int last)
{
    for (auto it = images_.begin(); it != images_.end();) {
        // Pages within KeptAround of the visible range stay cached, so short scrolls reuse them.
        if (it->first < first - KeptAround || it->first > last + KeptAround)
            it = images_.erase(it);
        else
            ++it;
    }
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    const int count = pageCount();
    if (count == 0)
        return;
    QPainter painter(viewport());
    const QSizeF page = pageSizeAt(zoom_);
    const double step = pitch();
    const double top = verticalScrollBar()->value();
    const double height = viewport()->height();
    // first subtracts the top gap so a page partly above the view is included; both ends are
    // clamped to existing pages.
    const int first = std::clamp(int(std::floor((top - Gap) / step)), 0, count - 1);
    const int last = std::clamp(int(std::floor((top + height) / step)), 0, count - 1);
    const double free = viewport()->width() - page.width();
    // Centres the page when it leaves more than two gaps of room, otherwise starts one gap in,
    // then shifts by the horizontal scroll.
    const double left = (free > 2 * Gap ? free / 2 : Gap) - horizontalScrollBar()->value();
    for (int i = first; i <= last; ++i) {
        const QRectF target(left, Gap + double(i) * step - top, page.width(), page.height());
        if (!target.intersects(QRectF(viewport()->rect())))
            continue;
        // A shadow 2 pixels down and right, drawn before the page covers it.
        painter.fillRect(target.translated(2, 2), palette().color(QPalette::Shadow));
        painter.drawImage(target, pageImage(i));
    }
    dropFarPages(first, last);
}
