// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

#include <QImage>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class KHostDocument;

// The presentations open in the host, and the root of its automation object model.
class KHostApplication
{
public:
    static KHostApplication &instance();

    // Opens a deck file; null, with a reason naming the file, if it is not a readable presentation.
    std::shared_ptr<KHostDocument> openPresentation(const QString &filePath, QString *errorMessage);
    // Takes a document made in memory (a made-up deck) into the host.
    void addPresentation(const std::shared_ptr<KHostDocument> &document, bool activate);
    // A new, unsaved presentation with one blank slide, as the host creates them.
    std::shared_ptr<KHostDocument> newPresentation(bool withWindow);
    void closePresentation(const std::shared_ptr<KHostDocument> &document);
    void closeAll();

    // Stops what the host does with decks: reading one, converting and drawing the slides
    // of every open one, saving. Callable from any thread, so that a signal watcher or a
    // cancel button can use it while the GUI thread waits; in force until clearCancel().
    void cancel();
    void clearCancel();
    bool isCancelled() const { return m_bCancelled; }

    std::shared_ptr<KHostDocument> activePresentation() const;
    // Makes an open presentation the active one, as a click on its window would.
    void activatePresentation(const std::shared_ptr<KHostDocument> &document);
    const QVector<std::shared_ptr<KHostDocument>> &presentations() const { return m_documents; }

    // A new reference to the automation object of the application.
    IDispatch *createApplicationObject() const;
    // A new reference to the automation object of one presentation.
    IDispatch *createPresentationObject(const std::shared_ptr<KHostDocument> &document) const;

    // Renders a slide object handed out by this host at the resolution of the host's
    // options (KPictureResolution), which may keep 96 / scale dots per inch. `reason`,
    // when given, receives why a slide was not rendered, without the slide's name.
    HRESULT renderSlide(IDispatch *slide, float scale, QImage *image, QString *reason = nullptr);
    // False while rendering the slide object would wait for its deck's conversion or for
    // a slide being drawn ahead, after waiting up to waitMs for them; starts the
    // conversion when nothing has started it yet.
    bool isSlideReady(IDispatch *slide, int waitMs = 0);
    // Logs once, as warnings, what the pictures drawn since the last call do not carry
    // over of their decks; called when a presentation built of them is saved.
    void logLosses();

    // Called after a presentation is opened, added or closed, so that the host's window
    // can follow the active presentation; one observer, replaced by the next.
    void setPresentationsObserver(std::function<void()> observer);

    // Why the last host operation that failed did so, for the host's own messages.
    QString lastError() const { return m_strLastError; }
    void setLastError(const QString &message);
    void clearLastError();
    // Puts back a last error set aside, without logging it again.
    void restoreLastError(const QString &message);

private:
    KHostApplication() = default;
    // The document and 0-based index of a slide object of this host; null when it is none.
    std::shared_ptr<KHostDocument> findSlide(IDispatch *slide, int *index) const;
    void notifyObserver() const;

    QVector<std::shared_ptr<KHostDocument>> m_documents;
    // Guards changes of m_documents against cancel() from another thread.
    std::mutex m_documentsMutex;
    std::atomic<bool> m_bCancelled{false};
    std::shared_ptr<KHostDocument> m_pActive;
    int m_nUntitled = 0;
    QString m_strLastError;
    std::function<void()> m_observer;
    QVector<std::weak_ptr<KHostDocument>> m_drawnDocuments; // drawn since the last logLosses()
};
