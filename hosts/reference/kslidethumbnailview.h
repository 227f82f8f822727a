// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTimer>

#include <memory>

class KHostDocument;

// The slides of one presentation as thumbnails, drawn by the host's renderer. Only the
// thumbnails in view are drawn, one per turn of the event loop once the renderer is
// ready: the window never waits for a whole deck, and slides nobody scrolls to cost
// neither time beside an export nor memory.
class KSlideThumbnailView : public QListWidget
{
    Q_OBJECT
public:
    explicit KSlideThumbnailView(QWidget *parent = nullptr);

    void setDocument(const std::shared_ptr<KHostDocument> &document);
    std::shared_ptr<KHostDocument> document() const { return m_pDocument; }
    int drawnCount() const { return m_nDrawn; }
    // Whether every thumbnail in view is drawn.
    bool isUpToDate() const;

signals:
    // The deck is still being converted before its first slide can be drawn.
    void converting();
    void progress(int drawn, int total);
    // Every thumbnail in view is drawn.
    void upToDate();
    // A slide could not be drawn; the rest stay placeholders.
    void failed(const QString &reason);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void drawNext();
    void scheduleDrawing();
    // The first thumbnail in view that is not drawn yet, or -1.
    int nextInView() const;
    QSize thumbnailSize() const;

    std::shared_ptr<KHostDocument> m_pDocument;
    QTimer m_drawTimer;
    QVector<bool> m_drawn;
    int m_nDrawn = 0;
    bool m_bConvertingReported = false;
    bool m_bFailed = false;
};
