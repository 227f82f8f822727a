// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the export dialog's pages: dialogscreenshots OUTPUT_DIR. The decks
// are made-up ones whose slides are drawn in plain colours, plus the bundled sample,
// drawn by the host's real renderer.
#include <kdirectorychooser.h>
#include <kvantiledlg.h>

#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <kscalefactorguard.h>

#include <kcoreapplication.h>

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The stream lives until the program exits and then writes out what it still buffers; a '\n' alone
// does not flush it.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Takes each picture of a dialog made for it alone, so a page reached for one picture does not
// carry over into the next.
class KScreenshots
{
public:
    explicit KScreenshots(const QString &outputDir)
        : m_output(outputDir)
    {
    }

    // Shows a dialog, lets `drive` bring it to the wanted page and saves what it then looks like
    // as NAME.png. Without `drive` the dialog is taken as it opens. Returns false if the window
    // does not appear or the file cannot be written.
    bool take(const QString &name, const std::function<void(KVantileDlg *)> &drive = {})
    {
        auto *dialog = new KVantileDlg;
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return false;
        if (drive)
            drive(dialog);
        // Lets the events that the clicks in `drive` have posted run before the picture is taken.
        QCoreApplication::processEvents();
        const QString path = m_output.filePath(name + QStringLiteral(".png"));
        const bool saved = dialog->grab().save(path);
        err() << (saved ? path : QStringLiteral("could not write ") + path) << '\n';
        delete dialog;
        return saved;
    }

private:
    QDir m_output;
};

void click(KVantileDlg *dialog, const char *objectName)
{
    // Searches the children at any depth. The click goes through the mouse events, so a disabled
    // button ignores it as it would for a user.
    auto *button = dialog->findChild<QAbstractButton *>(QString::fromLatin1(objectName));
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Exports into `folder`, with or without the cloud backup.
std::function<void(KVantileDlg *)> exportInto(const QString &folder, bool backUp)
{
    // Captures copies, because take() runs the function only after exportInto() has returned.
    return [folder, backUp](KVantileDlg *dialog) {
        // Has to be in place before selectDirButton is clicked: it answers with the folder, where
        // a real chooser would wait for a person.
        setDirectoryChooser([folder](QWidget *, const QString &, const QString &, QFileDialog::Options) {
            return folder;
        });
        click(dialog, "selectDirButton");
        if (backUp)
            click(dialog, "cloudRadio");
        click(dialog, "startButton");
        setDirectoryChooser({});
    };
}

} // namespace

int main(int argc, char *argv[])
{
    KCoreApplication app(argc, argv);
    // Fixes the logical resolution at 96 dpi, so that font sizes in points do not depend on the
    // screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc != 2) {
        err() << "usage: dialogscreenshots OUTPUT_DIR\n";
        return 2;
    }
    registerPluginResources();
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    KScreenshots screenshots(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    KHostSettings::setValue(KHostSettings::CloudDiskDir, work.filePath(QStringLiteral("disk")));
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    KHostApplication &host = KHostApplication::instance();
    bool ok = true;
    const KScaleFactorGuard actualSize(1.0);

    for (double scale : {1.0, 1.5}) {
        const KScaleFactorGuard scaleFactor(scale);
        const QString percent = QString::number(qRound(scale * 100));
        for (int slides : {1, 3}) {
            KFakeDeck deck;
            deck.nSlides = slides;
            deck.strName = QStringLiteral("Quarterly review.pptx");
            deck.open();
            // `&=` does not short-circuit: the remaining pictures are still taken after one has
            // failed, and only the exit code tells. Scale 1.5 with 3 slides gives
            // home-3-slides-150.png.
            ok &= screenshots.take(QStringLiteral("home-%1-slides-%2").arg(slides).arg(percent));
            host.closeAll();
        }
    }

    KFakeDeck deck;
    deck.strName = QStringLiteral("Quarterly review.pptx");
    deck.open();
    // The language the texts were laid out for.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    ok &= screenshots.take(QStringLiteral("home-3-slides-100-zh_CN"));
    KHostSettings::reset(KHostSettings::UiLanguage);
    const QString out = work.filePath(QStringLiteral("Exported decks"));
    // The success pages need a folder that exists. "gone/away" below is not created, which brings
    // up the failure page.
    QDir().mkpath(out);
    ok &= screenshots.take(QStringLiteral("success-with-cloud"), exportInto(out, true));
    ok &= screenshots.take(QStringLiteral("success-without-cloud"), exportInto(out, false));
    ok &= screenshots.take(QStringLiteral("failure"), exportInto(work.filePath(QStringLiteral("gone/away")), false));
    host.closeAll();

    QString error;
    if (host.openPresentation(QStringLiteral(VANTILE_SAMPLE_DECK), &error))
        ok &= screenshots.take(QStringLiteral("home-sample-deck-100"));
    else
        err() << error << '\n';
    host.closeAll();
    return ok ? 0 : 1;
}
