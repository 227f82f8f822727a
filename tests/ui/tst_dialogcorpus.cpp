// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole job on a deck users made, drawn by the host's real renderer: open the
// dialog, see the slides, export with backup, open the result.
#include "kdialogdriver.h"

#include <kpluginresources.h>

#include <kavelipcrequests.h>
#include <keventrecorder.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kpicturedeck.h>
#include <kpicturedeckcheck.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace KDialogDriver;

namespace {

// Whether a picture holds more than one colour: a slide was drawn into it.
bool isDrawn(const QImage &picture)
{
    // A null picture has no pixel to take the first colour from.
    if (picture.isNull())
        return false;
    const QRgb first = picture.pixel(0, 0);
    // Looks at every fourth pixel both ways, at most 7500 reads for 400 by 300. A detail lying
    // wholly between those points goes unseen, which is enough to tell a drawn slide from a blank
    // one.
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestDialogCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportsARealDeckFromTheDialog();

private:
    // Holds both the cloud disk's folder and the exported file, and is removed with the test
    // object.
    QTemporaryDir m_folder;
};

void TestDialogCorpus::initTestCase()
{
    QVERIFY(m_folder.isValid());
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_folder.filePath(QStringLiteral("disk")));
    // Recording begins here, before any export, so the test below compares counts instead of
    // expecting a total.
    recordAvelIpcRequests(true);
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
}

void TestDialogCorpus::cleanupTestCase()
{
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
}

void TestDialogCorpus::exportsARealDeckFromTheDialog()
{
    // Four slides with gradient and picture backgrounds, quick for LibreOffice.
    const QString deckPath = QStringLiteral(VANTILE_CORPUS_DIR "/backgrounds.pptx");
    QString error;
    // Has to come before open(), as the dialog works on the active presentation.
    QVERIFY2(KHostApplication::instance().openPresentation(deckPath, &error), qPrintable(error));
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    QVERIFY(isDrawn(dialog->findChild<QLabel *>("slideThumbnail1")->pixmap(Qt::ReturnByValue).toImage()));
    QVERIFY(isDrawn(dialog->findChild<QLabel *>("slideThumbnail2")->pixmap(Qt::ReturnByValue).toImage()));

    // Beside the "disk" folder, not above it, so the backup cannot show up among the entries
    // counted below.
    const QString out = m_folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // Made before the start button is clicked, or the start event would be missed.
    const KEventRecorder recorder;
    const int requestsBefore = avelIpcRequests().size();
    QVERIFY(exportInto(dialog, out, true));
    QCOMPARE(currentPage(dialog), 1);
    // The end is told once the cloud service has answered for the backup.
    QTRY_COMPARE(recorder.names(), (QStringList{"pictureppt_startppt", "pictureppt_endppt"}));
    QCOMPARE(recorder.events().last().params.value("outcome"), QStringLiteral("success"));
    QCOMPARE(recorder.events().last().params.value("backup"), QStringLiteral("done"));
    // One export with backup makes exactly one request.
    QCOMPARE(avelIpcRequests().size(), requestsBefore + 1);

    const QStringList written = entries(out);
    // A second entry would be a leftover of the export, hidden or not.
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().startsWith(QStringLiteral("backgrounds_")));
    const QString output = QDir(out).filePath(written.first());
    KPictureDeck picture;
    QVERIFY2(KPictureDeck::read(output, &picture, &error), qPrintable(error));
    // At 914400 EMU to the inch this is 10 by 7.5 inches, a 4:3 slide.
    QCOMPARE(picture.slideSizeEmu, QSize(9144000, 6858000));
    QCOMPARE(picture.pictures.size(), 4);
    // The right number of pictures is not enough: four blank ones would pass the count above.
    for (const QImage &slide : qAsConst(picture.pictures))
        QVERIFY(isDrawn(slide));
    const QStringList problems = KPictureDeckCheck::problems(QStringLiteral(VANTILE_TOOLS_DIR), output);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    QVERIFY(click(dialog, "viewDocumentButton"));
    // The guarded pointer turns null once the dialog is deleted, which may take a turn of the
    // event loop.
    QTRY_VERIFY(!dialog);
    QCOMPARE(KHostApplication::instance().activePresentation()->name(), written.first());
    // One slide for each picture, now counted by the host after opening the file itself.
    QCOMPARE(KHostApplication::instance().activePresentation()->slideCount(), 4);
}

VANTILE_HOST_TEST_MAIN(TestDialogCorpus)
#include "tst_dialogcorpus.moc"
