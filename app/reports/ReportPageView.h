#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <map>

class ReportDocument;

// The pages of a report one below the other, drawn only when they come into
// view: a long report opens as fast as a short one. Each page seen is kept
// as an image at the current zoom while it stays near the view.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { Custom, FitInView, FitToWidth };

    explicit ReportPageView(QWidget* parent = nullptr);

    // The document must outlive the view or be replaced before it goes.
    void setDocument(const ReportDocument* document);
    // Drops the drawn pages and draws afresh (the document has changed).
    void updatePreview();

    int pageCount() const;
    int currentPage() const { return current_; }
    // 1-based; scrolls the page's top into view.
    void setCurrentPage(int page);

    // 1.0: the page at its real size on this screen.
    double zoomFactor() const { return zoom_; }
    ZoomMode zoomMode() const { return mode_; }
    void setZoomFactor(double zoom);
    void fitInView();
    void fitToWidth();

    // How many times a page has been drawn since the view was made.
    int pagesDrawn() const { return pagesDrawn_; }

signals:
    // The current page, the page count or the zoom changed.
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSizeAt(double zoom) const; // pixels
    double pitch() const;                 // page height plus the gap, pixels
    int contentWidth() const;
    void applyZoomMode();
    void updateScrollBars();
    void dropFarPages(int first, int last);
    const QImage& pageImage(int index);

    const ReportDocument* document_ = nullptr;
    ZoomMode mode_ = ZoomMode::FitInView;
    double zoom_ = 1.0;
    int current_ = 1;
    bool settingPage_ = false;
    int pagesDrawn_ = 0;
    std::map<int, QImage> images_;
};
