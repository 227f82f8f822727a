// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTimer>

#include <memory>

class KHostDocument;

// The slides of one presentation as thumbnails, drawn by the host's renderer. They fill
// in one per turn of the event loop once the renderer is ready, so the window never
// waits for a whole deck.
class KSlideThumbnailView : public QListWidget
{
    Q_OBJECT
public:
    explicit KSlideThumbnailView(QWidget *parent = nullptr);

    void setDocument(const std::shared_ptr<KHostDocument> &document);
    std::shared_ptr<KHostDocument> document() const { return m_pDocument; }
    int drawnCount() const { return m_nDrawn; }

signals:
    // The deck is still being converted before its first slide can be drawn.
    void converting();
    void progress(int drawn, int total);
    // A slide could not be drawn; the rest stay placeholders.
    void failed(const QString &reason);

private:
    void drawNext();
    QSize thumbnailSize() const;

    std::shared_ptr<KHostDocument> m_pDocument;
    QTimer m_drawTimer;
    int m_nDrawn = 0;
    bool m_bConvertingReported = false;
};
