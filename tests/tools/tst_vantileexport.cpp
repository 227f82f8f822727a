// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The batch exporter as a user runs it: arguments, exit status, messages, Ctrl-C.
#include <kdeckpackage.h>
#include <klistenedpipes.h>
#include <kpdfbytes.h>
#include <kprogramrun.h>
#include <kpicturedeck.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Exporter = QStringLiteral(VANTILE_EXPORT_PROGRAM);
const QString Sample = QStringLiteral(VANTILE_SAMPLE_DECK);

// Whether the process has its own handler for SIGINT (the SigCgt mask of /proc/PID/status).
bool catchesInterrupt(qint64 process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGINT - 1)) & 1;
    }
    return false;
}

// A PDF of `pages` white pages of 960 x 540 pt, as LibreOffice writes one for a deck.
QByteArray blankPdf(int pages)
{
    QVector<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    QByteArray kids;
    for (int page = 0; page < pages; ++page)
        kids += QByteArray::number(3 + page) + " 0 R ";
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    for (int page = 0; page < pages; ++page)
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 960 540] >>");
    return pdfOfObjects(objects);
}

bool writeFile(const QString &path, const QByteArray &contents, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    file.close();
    return !permissions || file.setPermissions(permissions);
}

// Stand-ins for LibreOffice. "pdf" converts the sample deck at once; the others fail
// as LibreOffice does. Each is a shell script that the exporter starts in its place.
QString fakeConverter(const QTemporaryDir &folder, const QByteArray &behaviour)
{
    const QString pdf = folder.filePath(QStringLiteral("sample.pdf"));
    if (!QFile::exists(pdf) && !writeFile(pdf, blankPdf(4)))
        return QString();
    QByteArray body;
    if (behaviour == "pdf" || behaviour.startsWith("pdf, then fill")) {
        // As LibreOffice names it: after the deck, in the output folder.
        body = "for deck; do :; done\n"
               "name=$(basename \"$deck\")\n"
               "while [ $# -gt 1 ]; do\n"
               "  if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cp '" + pdf.toUtf8() + "' \"$2/${name%.*}.pdf\"; fi\n"
               "  shift\n"
               "done\n";
        // Leaves a temporary file that takes what room its folder has left.
        if (behaviour == "pdf, then fill")
            body += "cat /dev/zero > \"$TMPDIR/lu1234.tmp\"\nexit 0\n";
        // The folder named by FILL, as another program fills it meanwhile.
        if (behaviour == "pdf, then fill $FILL")
            body += "cat /dev/zero > \"$FILL/filler\"\nexit 0\n";
    } else if (behaviour == "no pdf") {
        body = "echo 'Error: source file could not be loaded'\n";
    } else if (behaviour == "fill") {
        // As LibreOffice does when its folder fills: a PDF cut short.
        body = "while [ $# -gt 1 ]; do\n"
               "  if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cat /dev/zero > \"$2/deck.pdf\"; fi\n"
               "  shift\n"
               "done\n";
    } else if (behaviour == "hang" || behaviour == "pdf of the first part, then hang") {
        // As LibreOffice does: temporary files, and the office program beside the
        // launcher doing the work.
        const QString office = folder.filePath(QStringLiteral("soffice.bin"));
        if (!QFile::exists(office) && !QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), office))
            return QString();
        body = "touch \"$TMPDIR/lu1234.tmp\"\n"
               "'" + office.toUtf8() + "' 60 & echo $! > '" + folder.filePath(QStringLiteral("child.pid")).toUtf8() + "'\n"
               "wait\n";
        // The first part of a long deck is converted at once, and the next never.
        if (behaviour != "hang")
            body = "for deck; do :; done\n"
                   "case \"$(basename \"$deck\")\" in part-1.*)\n"
                   "  while [ $# -gt 1 ]; do\n"
                   "    if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cp '" + pdf.toUtf8() + "' \"$2/part-1.pdf\"; fi\n"
                   "    shift\n"
                   "  done\n"
                   "  exit 0;;\n"
                   "esac\n" + body;
    }
    const QString script = folder.filePath(QStringLiteral("soffice-")
                                           + QString::fromLatin1(behaviour).remove(QLatin1Char(',')).replace(' ', '-'));
    return writeFile(script, "#!/bin/sh\n" + body, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ? script
                                                                                                           : QString();
}

// The sample deck with `slides` slides, each a copy of one slide part around `filler`.
bool writeDeckOfCopies(const QString &target, int slides, const QByteArray &filler)
{
    QByteArray ids;
    QByteArray relationships = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    QStringList names;
    for (int i = 1; i <= slides; ++i) {
        const QByteArray number = QByteArray::number(i);
        ids += "<p:sldId id=\"" + QByteArray::number(255 + i) + "\" r:id=\"rIdS" + number + "\"/>";
        relationships += "<Relationship Id=\"rIdS" + number
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" "
              "Target=\"slides/copy" + number + ".xml\"/>";
        names.append(QStringLiteral("ppt/slides/copy%1.xml").arg(i));
    }
    QByteArray presentation = KDeckPackage::part(Sample, QStringLiteral("ppt/presentation.xml"));
    presentation.replace(QRegularExpression(QStringLiteral("<p:sldIdLst>.*</p:sldIdLst>")).match(QString::fromUtf8(presentation)).captured().toUtf8(),
                         "<p:sldIdLst>" + ids + "</p:sldIdLst>");
    return KDeckPackage::edit(Sample, target, {{QStringLiteral("ppt/presentation.xml"), presentation},
                                               {QStringLiteral("ppt/_rels/presentation.xml.rels"),
                                                relationships + "</Relationships>"}})
           && KDeckPackage::addCopies(target, names,
                                      "<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">"
                                          + filler + "</p:sld>");
}

QProcessEnvironment converterEnvironment(const QString &converter)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VANTILE_SOFFICE"), converter);
    return environment;
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Processes whose environment names `folder`, as everything a conversion starts has its
// TMPDIR in the conversion's private folder.
QList<qint64> processesOn(const QString &folder)
{
    QList<qint64> found;
    const QByteArray needle = QFile::encodeName(folder) + '/';
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(name));
        if (name.toLongLong() > 0 && name.toLongLong() != QCoreApplication::applicationPid()
            && environment.open(QIODevice::ReadOnly) && environment.readAll().contains(needle))
            found.append(name.toLongLong());
    }
    return found;
}

// Whether a conversion's private folder in `temporary` holds `file` (the converter gets a
// copy named "deck", and its PDF goes in "pdf").
bool inPrivateFolder(const QString &temporary, const QString &file)
{
    for (const QString &work : QDir(temporary).entryList({QStringLiteral("vantile-slides-*")}, QDir::Dirs)) {
        if (QFile::exists(temporary + QLatin1Char('/') + work + QLatin1Char('/') + file))
            return true;
    }
    return false;
}

// Whether a process of a conversion in `temporary` has `file` of its private folder open.
bool converterHasOpen(const QString &temporary, const QString &file)
{
    for (const qint64 process : processesOn(temporary)) {
        const QString descriptors = QStringLiteral("/proc/%1/fd").arg(process);
        for (const QString &descriptor : QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFile::symLinkTarget(descriptors + QLatin1Char('/') + descriptor);
            if (target.startsWith(temporary + QStringLiteral("/vantile-slides-")) && target.endsWith(QLatin1Char('/') + file))
                return true;
        }
    }
    return false;
}

// How many slide pictures the documents' spools in `temporary` hold.
int spooledPictures(const QString &temporary)
{
    int pictures = 0;
    for (const QString &spool : QDir(temporary).entryList({QStringLiteral("vantile-spool-*")}, QDir::Dirs))
        pictures += QDir(temporary + QLatin1Char('/') + spool).entryList(QDir::Files).size();
    return pictures;
}

// Sends `signal` to the running exporter, which must end before the work it was doing
// could (`unfinished` tells that it has not, where the work could end on its own): `first`
// cancelled, each of the `waiting` sample decks after it not exported, nothing left in
// `output` or `temporary`.
void expectCancelledBySignal(QProcess &exporter, int signal, const QString &first, int waiting, const QString &output,
                             const QString &temporary, const std::function<bool()> &unfinished = {})
{
    QCOMPARE(exporter.state(), QProcess::Running);
    ::kill(pid_t(exporter.processId()), signal);
    // A bound for a run that hangs, not for its speed: the stand-in converters never end.
    QDeadlineTimer hung(60000);
    while (!exporter.waitForFinished(50)) {
        QVERIFY2(!unfinished || unfinished(), "the work went on to its end after the signal");
        QVERIFY2(!hung.hasExpired(), "the exporter did not end");
    }
    QCOMPARE(exporter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(exporter.exitCode(), 1);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(first + QStringLiteral(": cancelled")), qPrintable(errors));
    QVERIFY2(errors.count(Sample + QStringLiteral(": not exported: cancelled")) == waiting, qPrintable(errors));
    QCOMPARE(folderEntries(output), QStringList());
    QCOMPARE(folderEntries(temporary), QStringList());
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    const qint64 id = process.waitForStarted() ? process.processId() : 0;
    process.waitForFinished();
    return id;
}

// Exports `deck` alone into `folder`, which must succeed and write the one deck named
// `written`; `errors` gets what the exporter told the user, `result` the deck it wrote.
void exportAlone(const QString &deck, const QString &folder, const QString &written, QString *errors,
                 KPictureDeck *result)
{
    QProcess exporter;
    exporter.start(Exporter, {deck, QStringLiteral("--dir"), folder});
    QVERIFY(exporter.waitForFinished(120000));
    *errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitCode() == 0, qPrintable(*errors));
    const QStringList decks = QDir(folder).entryList({written});
    QCOMPARE(decks.size(), 1);
    QString error;
    QVERIFY2(KPictureDeck::read(QDir(folder).filePath(decks.first()), result, &error), qPrintable(error));
}

} // namespace

class TestVantileExport : public QObject
{
    Q_OBJECT

private slots:
    void exitStatusTellsTheOutcome_data();
    void exitStatusTellsTheOutcome();
    void answersHelpAndVersion_data();
    void answersHelpAndVersion();
    void writesBesideTheDeckByDefault();
    void interruptLeavesNothingBehind();
    void killLeavesNothingAfterTheNextRun_data();
    void killLeavesNothingAfterTheNextRun();
    void undrawableDeckSavesNothing_data();
    void undrawableDeckSavesNothing();
    void sameNamesNeverShareAFile_data();
    void sameNamesNeverShareAFile();
    void signalsCancelEveryPhase_data();
    void signalsCancelEveryPhase();
    void refusesAFifoAtOnce();
    void untrustedDeckReachesNothingOutside_data();
    void untrustedDeckReachesNothingOutside();
    void decksLibreOfficeAbortedOnExport_data();
    void decksLibreOfficeAbortedOnExport();
    void convertsTheNextDeckWhileOneIsExported();
    void signalsEndTheLibreOfficeKeptForTheRun_data();
    void signalsEndTheLibreOfficeKeptForTheRun();
    void refusesBeforeConverting_data();
    void refusesBeforeConverting();
    void keepsEveryNameOnItsLine_data();
    void keepsEveryNameOnItsLine();
    void failsWhenTheReportCannotBeWritten_data();
    void failsWhenTheReportCannotBeWritten();
    void statesWhyTheFolderFailed_data();
    void statesWhyTheFolderFailed();
    void statesWhyWhenTheFolderGoes();
    void exportsNamesThatAreNotUtf8();
    void warnsOfADeckWithoutSlides_data();
    void warnsOfADeckWithoutSlides();
};

void TestVantileExport::warnsOfADeckWithoutSlides_data()
{
    QTest::addColumn<bool>("listed"); // whether the presentation has a slide list at all
    QTest::newRow("an empty slide list") << true;
    QTest::newRow("no slide list") << false;
}

// Such a deck is exported, as asked, but the user hears that nothing came of it.
void TestVantileExport::warnsOfADeckWithoutSlides()
{
    QFETCH(bool, listed);
    QTemporaryDir folder;
    const QString deck = folder.filePath(QStringLiteral("Empty.pptx"));
    QVERIFY(writeDeckOfCopies(deck, 0, QByteArray()));
    if (!listed) {
        QByteArray presentation = KDeckPackage::part(deck, QStringLiteral("ppt/presentation.xml"));
        presentation.replace("<p:sldIdLst></p:sldIdLst>", "");
        QVERIFY(!presentation.contains("sldIdLst"));
        QVERIFY(KDeckPackage::edit(deck, deck + QStringLiteral(".pptx"), {{QStringLiteral("ppt/presentation.xml"), presentation}}));
        QVERIFY(QFile::remove(deck) && QFile::rename(deck + QStringLiteral(".pptx"), deck));
    }
    const KProgramRun result = KProgramRun::run(QStringLiteral(VANTILE_EXPORT_PROGRAM), {deck});
    QCOMPARE(result.nExitCode, 0);
    QVERIFY2(result.errors.contains("Empty.pptx: warning: the deck has no slides, and neither has its export"),
             result.errors.constData());
    QVERIFY2(result.output.contains("\t0 slides\t"), result.output.constData());
}

void TestVantileExport::exitStatusTellsTheOutcome_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // expected on stderr
    QTest::addColumn<int>("outputs");     // files written

    QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << "Unknown option 'fast'" << 0;
    QTest::newRow("--dir without a folder") << QStringList{Sample, "--dir"} << 2 << "Missing value after '--dir'" << 0;
    QTest::newRow("--dir naming a file") << QStringList{"--dir", Sample} << 2 << "is not a folder" << 0;
    QTest::newRow("--dpi out of range") << QStringList{Sample, "--dpi", "20"} << 2
                                        << "--dpi needs screen or a whole number from 24 to 1200, not \"20\"" << 0;
    QTest::newRow("--dir=DIR") << QStringList{Sample, "--dir=%DIR%"} << 0 << "" << 1;
    QTest::newRow("not a presentation")
        << QStringList{QStringLiteral(VANTILE_EXPORT_PROGRAM)} << 1 << "not a zip package" << 0;
    QTest::newRow("missing deck") << QStringList{"/no/such/deck.pptx"} << 1 << "/no/such/deck.pptx" << 0;
    QTest::newRow("one good, one bad") << QStringList{Sample, "/no/such/deck.pptx"} << 1
                                       << "/no/such/deck.pptx" << 1;
    QTest::newRow("the sample") << QStringList{Sample} << 0 << "" << 1;
}

void TestVantileExport::exitStatusTellsTheOutcome()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, outputs);
    QTemporaryDir folder;
    QProcess exporter;
    // As root without a login session, where Qt has no runtime folder; and, sanitized, as
    // a developer runs it, without naming the list of leaks that are not ours.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.remove(QStringLiteral("LSAN_OPTIONS"));
    exporter.setProcessEnvironment(environment);
    arguments.replaceInStrings(QStringLiteral("%DIR%"), folder.path());
    if (arguments.filter(QRegularExpression(QStringLiteral("^--dir"))).isEmpty())
        arguments << QStringLiteral("--dir") << folder.path();
    exporter.start(Exporter, arguments);
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitCode(), status);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // Only the exporter's own lines: nothing from Qt about the session it runs in.
    QVERIFY2(!errors.contains(QStringLiteral("XDG_RUNTIME_DIR")), qPrintable(errors));
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("*.pptx")});
    QCOMPARE(written.size(), outputs);
    if (outputs > 0) {
        QVERIFY(QRegularExpression(QStringLiteral("^vantile-sample_\\d+\\.pptx$")).match(written.first()).hasMatch());
        const QString report = QString::fromUtf8(exporter.readAllStandardOutput());
        QVERIFY2(report.startsWith(folder.filePath(written.first()) + QStringLiteral("\t4 slides\t")), qPrintable(report));
        // Then the time, and the export's size next to the deck's, as a file manager gives them.
        const auto shown = [](const QString &path) {
            return QLocale::c().formattedDataSize(QFileInfo(path).size(), 1, QLocale::DataSizeSIFormat);
        };
        const QString sizes = QStringLiteral(" s\t%1 (source %2)\n").arg(shown(folder.filePath(written.first())), shown(Sample));
        QVERIFY2(report.endsWith(sizes), qPrintable(report + QStringLiteral(" lacks ") + sizes));
    }
}

void TestVantileExport::answersHelpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answer"); // expected on stdout
    QTest::newRow("--help") << "--help" << "--dir <DIR>";
    QTest::newRow("-h") << "-h" << "[DECK.pptx ...]";
    QTest::newRow("--version") << "--version" << "vantile-export " VANTILE_VERSION "\n";
}

void TestVantileExport::answersHelpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    QProcess exporter;
    exporter.setWorkingDirectory(folder.path());
    exporter.start(Exporter, {option});
    QVERIFY(exporter.waitForFinished(30000));
    QCOMPARE(exporter.exitCode(), 0);
    QVERIFY(QString::fromUtf8(exporter.readAllStandardOutput()).contains(answer));
    QVERIFY2(folderEntries(folder.path()).isEmpty(), "asking for help exported something");
}

void TestVantileExport::writesBesideTheDeckByDefault()
{
    QTemporaryDir folder;
    const QString deck = folder.filePath(QStringLiteral("Q3 review.final.pptx"));
    QVERIFY(QFile::copy(Sample, deck));
    QProcess exporter;
    exporter.start(Exporter, {deck});
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitCode(), 0);
    const QStringList written = QDir(folder.path()).entryList({QStringLiteral("Q3 review.final_*.pptx")});
    QCOMPARE(written.size(), 1);
}

void TestVantileExport::interruptLeavesNothingBehind()
{
    QTemporaryDir folder;
    QProcess exporter;
    exporter.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForStarted());
    // Interrupt once the exporter has taken over Ctrl-C, whatever it is doing by then.
    QTRY_VERIFY_WITH_TIMEOUT(catchesInterrupt(exporter.processId()), 20000);
    QCOMPARE(exporter.state(), QProcess::Running);
    ::kill(pid_t(exporter.processId()), SIGINT);
    QVERIFY(exporter.waitForFinished(120000));
    QCOMPARE(exporter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(exporter.exitCode(), 1);
    QVERIFY(QString::fromUtf8(exporter.readAllStandardError()).contains(QStringLiteral("cancelled")));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestVantileExport::killLeavesNothingAfterTheNextRun_data()
{
    QTest::addColumn<bool>("libreOffice"); // else a stand-in whose child outlives it
    QTest::newRow("a converter's child outliving it") << false;
    QTest::newRow("LibreOffice") << true;
}

// Killed outright, the exporter removes nothing itself: its converter dies with it, and
// the next run removes what was left in its name (a private folder in the temporary
// folder, a package half-saved in the export folder) once its owner has gone, and nothing
// else.
void TestVantileExport::killLeavesNothingAfterTheNextRun()
{
    QFETCH(bool, libreOffice);
    if (libreOffice && QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir tools;
    QTemporaryDir temporary;
    QTemporaryDir folder;
    const QString deck = tools.filePath(QStringLiteral("long.pptx"));
    // Long enough for LibreOffice to be killed half-way.
    QVERIFY(writeDeckOfCopies(deck, 300, QByteArray()));
    const QString hanging = fakeConverter(tools, "hang");
    QProcessEnvironment environment = libreOffice ? QProcessEnvironment::systemEnvironment() : converterEnvironment(hanging);
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.start(Exporter, {deck, QStringLiteral("--dir"), folder.path()});
    QVERIFY(killed.waitForStarted());
    const QString work = QStringLiteral("%1/vantile-slides-%2-").arg(temporary.path()).arg(killed.processId());
    // Its converter at work: for LibreOffice, the office process itself, which a sanitized
    // exporter on two busy cores reaches only after some 20 s of reading and copying.
    // The wait ends early if the exporter does, and says what it saw, so that a run where
    // LibreOffice never came is told from one where it came late.
    QElapsedTimer clock;
    clock.start();
    while (processesOn(temporary.path()).size() < 2 && killed.state() == QProcess::Running && clock.elapsed() < 180000)
        QTest::qWait(50);
    const int atWork = processesOn(temporary.path()).size();
    QVERIFY2(atWork >= 2, qPrintable(QStringLiteral("after %1 ms, %2 processes on the temporary folder; the exporter %3: %4")
                                         .arg(clock.elapsed())
                                         .arg(atWork)
                                         .arg(killed.state() == QProcess::Running ? QStringLiteral("runs")
                                                                                  : QStringLiteral("ended"))
                                         .arg(QString::fromLocal8Bit(killed.readAllStandardError()))));
    // LibreOffice's pipes, which it cannot remove once killed: its single-instance one is
    // there once it listens on it.
    const auto pipesNow = [&temporary] { return KListenedPipes::of(processesOn(temporary.path())); };
    if (libreOffice)
        QTRY_COMPARE_WITH_TIMEOUT(pipesNow().filter(QStringLiteral("_SingleOfficeIPC_")).size(), 1, 60000);
    const QStringList pipes = pipesNow();
    ::kill(pid_t(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(5000));
    const QStringList left = folderEntries(temporary.path()).filter(QStringLiteral("vantile-slides-"));
    QCOMPARE(left.size(), 1);
    QVERIFY2(temporary.filePath(left.first()).startsWith(work), qPrintable(left.first()));
    if (libreOffice)
        QTRY_COMPARE_WITH_TIMEOUT(processesOn(temporary.path()), QList<qint64>(), 5000);
    QCOMPARE(KListenedPipes::remaining(pipes), pipes);
    // As a kill while saving leaves it, beside a file and a folder of the user's named alike.
    const QStringList others{QStringLiteral(".vantile-save-%1-7f3k").arg(::getppid()), QStringLiteral(".vantile-save-notes")};
    for (const QString &name : others)
        QVERIFY(writeFile(folder.filePath(name), "partial"));
    const QString halfSaved = folder.filePath(QStringLiteral(".vantile-save-%1-2x9q").arg(endedProcessId()));
    QVERIFY(QDir().mkdir(halfSaved) && writeFile(halfSaved + QStringLiteral("/.owner"), QByteArray())
            && writeFile(halfSaved + QStringLiteral("/deck.pptx"), "partial"));
    // As a host ended outright while it kept the slides' pictures leaves them.
    const QString spool = temporary.filePath(QStringLiteral("vantile-spool-%1-k2Lq9z").arg(endedProcessId()));
    QVERIFY(QDir().mkdir(spool) && writeFile(spool + QStringLiteral("/.owner"), QByteArray())
            && writeFile(spool + QStringLiteral("/slide-1.png"), "picture"));

    QProcess next;
    QProcessEnvironment nextEnvironment = converterEnvironment(fakeConverter(tools, "pdf"));
    nextEnvironment.insert(QStringLiteral("TMPDIR"), temporary.path());
    nextEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    next.setProcessEnvironment(nextEnvironment);
    next.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(next.waitForFinished(60000));
    QVERIFY2(next.exitCode() == 0, next.readAllStandardError().constData());
    QTRY_COMPARE_WITH_TIMEOUT(processesOn(temporary.path()), QList<qint64>(), 5000);
    QCOMPARE(folderEntries(temporary.path()), QStringList());
    QCOMPARE(KListenedPipes::remaining(pipes).join(QLatin1Char(' ')), QString());
    QStringList expected = others + folderEntries(folder.path()).filter(QStringLiteral("vantile-sample_"));
    expected.sort();
    QCOMPARE(folderEntries(folder.path()), expected);
}

void TestVantileExport::undrawableDeckSavesNothing_data()
{
    QTest::addColumn<QByteArray>("behaviour"); // of the stand-in converter; empty: none installed
    QTest::addColumn<QString>("message");

    QTest::newRow("no LibreOffice") << QByteArray() << "LibreOffice is not installed";
    QTest::newRow("deck rejected") << QByteArray("no pdf") << "LibreOffice gave no PDF";
    QTest::newRow("conversion hangs") << QByteArray("hang") << "LibreOffice timed out after 2 s";
}

// A deck the host cannot draw ends with a clear reason, once, and no file of blank slides,
// neither under a new name nor over one that is there; nothing of the converter's is left
// in the temporary folder.
void TestVantileExport::undrawableDeckSavesNothing()
{
    QFETCH(QByteArray, behaviour);
    QFETCH(QString, message);
    QTemporaryDir tools;
    QTemporaryDir temporary;
    QTemporaryDir folder;
    const QString converter = behaviour.isEmpty() ? tools.filePath(QStringLiteral("no-such-soffice"))
                                                  : fakeConverter(tools, behaviour);
    QVERIFY(!converter.isEmpty());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qint64 seconds = now - 1; seconds < now + 10; ++seconds)
        QVERIFY(writeFile(folder.filePath(QStringLiteral("vantile-sample_%1.pptx").arg(seconds)), "mine"));
    const QStringList before = folderEntries(folder.path());

    QProcessEnvironment environment = converterEnvironment(converter);
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Qt makes a runtime folder of its own in the temporary folder when there is none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    // Only the conversion that never ends meets its limit, however slow the machine.
    if (behaviour == "hang")
        environment.insert(QStringLiteral("VANTILE_SOFFICE_TIMEOUT"), QStringLiteral("2"));
    QProcess exporter;
    exporter.setProcessEnvironment(environment);
    exporter.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForFinished(60000));
    QCOMPARE(exporter.exitCode(), 1);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(Sample + QStringLiteral(": ") + message), qPrintable(errors));
    QCOMPARE(errors.count(message), 1);
    QCOMPARE(exporter.readAllStandardOutput(), QByteArray());
    QCOMPARE(folderEntries(folder.path()), before);
    QCOMPARE(folderEntries(temporary.path()), QStringList());
    for (const QString &name : before)
        QCOMPARE(QFile(folder.filePath(name)).size(), qint64(4));
}

void TestVantileExport::sameNamesNeverShareAFile_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::newRow("one command line") << false;
    QTest::newRow("two exporters at once") << true;
}

// Decks of one name from two folders, exported into one folder while files of every name
// they could get in these seconds exist: nothing is replaced and each deck gets its own file.
void TestVantileExport::sameNamesNeverShareAFile()
{
    QFETCH(bool, parallel);
    QTemporaryDir tools;
    QTemporaryDir work;
    const QString converter = fakeConverter(tools, "pdf");
    QVERIFY(!converter.isEmpty());
    const QString output = work.filePath(QStringLiteral("out"));
    QStringList decks;
    for (const char *name : {"a", "b", "out"}) {
        QVERIFY(QDir(work.path()).mkdir(QString::fromLatin1(name)));
        decks.append(work.filePath(QString::fromLatin1(name) + QStringLiteral("/vantile-sample.pptx")));
    }
    decks.removeLast();
    for (const QString &deck : qAsConst(decks))
        QVERIFY(QFile::copy(Sample, deck));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qint64 seconds = now - 1; seconds < now + 30; ++seconds)
        QVERIFY(writeFile(QStringLiteral("%1/vantile-sample_%2.pptx").arg(output).arg(seconds), "mine"));
    const QStringList before = folderEntries(output);

    QVector<QProcess *> exporters;
    for (const QStringList &arguments : parallel ? QVector<QStringList>{{decks[0]}, {decks[1]}}
                                                 : QVector<QStringList>{decks}) {
        auto *exporter = new QProcess(this);
        exporter->setProcessEnvironment(converterEnvironment(converter));
        exporter->start(Exporter, arguments + QStringList{QStringLiteral("--dir"), output});
        exporters.append(exporter);
    }
    QStringList reported;
    for (QProcess *exporter : qAsConst(exporters)) {
        QVERIFY(exporter->waitForFinished(60000));
        QVERIFY2(exporter->exitCode() == 0, exporter->readAllStandardError().constData());
        for (const QString &line : QString::fromUtf8(exporter->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            reported.append(line.section(QLatin1Char('\t'), 0, 0));
        delete exporter;
    }

    QCOMPARE(reported.size(), 2);
    QVERIFY(reported[0] != reported[1]);
    const QStringList after = folderEntries(output);
    QCOMPARE(after.size(), before.size() + 2);
    for (const QString &name : before)
        QCOMPARE(QFile(QDir(output).filePath(name)).size(), qint64(4));
    for (const QString &path : qAsConst(reported)) {
        QVERIFY2(QRegularExpression(QStringLiteral("/vantile-sample_\\d+-\\d+\\.pptx$")).match(path).hasMatch(),
                 qPrintable(path));
        QVERIFY(QFile(path).size() > 1000);
    }
}

void TestVantileExport::signalsCancelEveryPhase_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("phase");
    QTest::newRow("Ctrl-C while converting") << int(SIGINT) << "converting";
    QTest::newRow("SIGTERM while converting") << int(SIGTERM) << "converting";
    QTest::newRow("SIGHUP while converting") << int(SIGHUP) << "converting";
    QTest::newRow("SIGTERM while reading") << int(SIGTERM) << "reading";
    QTest::newRow("SIGTERM while the converter's copy is made") << int(SIGTERM) << "copying";
    QTest::newRow("SIGTERM while drawing") << int(SIGTERM) << "drawing";
}

// Each signal ends the run within moments, says so for every deck, and leaves nothing:
// no output, no converter, no private folder or converter files in the temporary folder.
void TestVantileExport::signalsCancelEveryPhase()
{
    QFETCH(int, signal);
    QFETCH(QString, phase);
    QTemporaryDir tools;
    QTemporaryDir temporary;
    QTemporaryDir folder;
    QString first = Sample;
    if (phase == QLatin1String("reading")) {
        // Slides of 50 MB each: reading them takes seconds, from a file of a few MB.
        first = tools.filePath(QStringLiteral("heavy.pptx"));
        QVERIFY(writeDeckOfCopies(first, 300, QByteArray(50 << 20, ' ')));
    } else if (phase == QLatin1String("copying")) {
        // Relationship parts of 50 MB that no slide names: only the copy for the converter
        // reads them, for seconds.
        first = tools.filePath(QStringLiteral("linked.pptx"));
        QVERIFY(QFile::copy(Sample, first));
        QStringList names;
        for (int i = 1; i <= 100; ++i)
            names.append(QStringLiteral("ppt/junk/_rels/part%1.xml.rels").arg(i));
        QVERIFY(KDeckPackage::addCopies(first, names,
                                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><!--"
                                            + QByteArray(50 << 20, ' ') + "--></Relationships>"));
    } else if (phase == QLatin1String("drawing")) {
        // Its first part of 500 slides is converted at once and drawn while the second,
        // of one slide, is converted for good: the run cannot leave the drawing phase.
        first = tools.filePath(QStringLiteral("long.pptx"));
        QVERIFY(writeDeckOfCopies(first, 501, QByteArray()));
        QVERIFY(writeFile(tools.filePath(QStringLiteral("sample.pdf")), blankPdf(500)));
    }
    const QString converter = fakeConverter(tools, phase == QLatin1String("drawing") ? "pdf of the first part, then hang" : "hang");
    QVERIFY(!converter.isEmpty());
    QProcessEnvironment environment = converterEnvironment(converter);
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Qt makes a runtime folder of its own in the temporary folder when there is none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    // The heavy decks are within the bound, so that they are read for seconds, not refused.
    environment.insert(QStringLiteral("VANTILE_DECK_READ_MB"), QStringLiteral("1048576"));
    QProcess exporter;
    exporter.setProcessEnvironment(environment);
    exporter.start(Exporter, {first, Sample, Sample, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForStarted());
    const QString childPid = tools.filePath(QStringLiteral("child.pid"));
    if (phase == QLatin1String("converting")) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(childPid) && QFile(childPid).size() > 0, 20000);
    } else if (phase == QLatin1String("copying")) {
        QTRY_VERIFY_WITH_TIMEOUT(inPrivateFolder(temporary.path(), QStringLiteral("deck/deck.pptx")), 20000);
    } else if (phase == QLatin1String("drawing")) {
        // A slide is drawn and in the document, and the second part is being converted.
        QTRY_VERIFY_WITH_TIMEOUT(spooledPictures(temporary.path()) > 0 && QFile::exists(childPid) && QFile(childPid).size() > 0,
                                 20000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(catchesInterrupt(exporter.processId()), 20000);
    }
    expectCancelledBySignal(exporter, signal, first, 2, folder.path(), temporary.path());
    if (QTest::currentTestFailed())
        return;
    if (phase == QLatin1String("converting") || phase == QLatin1String("drawing")) {
        QFile pid(childPid);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const pid_t child = pid_t(pid.readAll().trimmed().toInt());
        QVERIFY(child > 0);
        QTRY_VERIFY2(::kill(child, 0) != 0, "the converter's child outlived the exporter");
    }
}

void TestVantileExport::refusesAFifoAtOnce()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("x.pptx"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess exporter;
    exporter.start(Exporter, {fifo, QStringLiteral("--dir"), folder.path()});
    const bool finished = exporter.waitForFinished(30000);
    if (!finished)
        exporter.kill();
    QVERIFY2(finished, "the exporter waited on the FIFO");
    QCOMPARE(exporter.exitCode(), 1);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("it is a FIFO, not a regular file")), qPrintable(errors));
}

// Pictures linked from outside the deck, one at a local web address and one a file on this
// machine: LibreOffice fetches neither, and the slide is exported without them.
void TestVantileExport::untrustedDeckReachesNothingOutside_data()
{
    QTest::addColumn<bool>("inside"); // the pictures are SVG parts of the deck that name the outside
    QTest::newRow("pictures linked to the outside") << false;
    QTest::newRow("pictures inside that name the outside") << true;
}

void TestVantileExport::untrustedDeckReachesNothingOutside()
{
    QFETCH(bool, inside);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    QTemporaryDir work;
    const QString secret = work.filePath(QStringLiteral("secret.png"));
    QImage magenta(400, 300, QImage::Format_RGB32);
    magenta.fill(QColor(255, 0, 255));
    QVERIFY(magenta.save(secret));
    const QString slideName = QStringLiteral("ppt/slides/slide1.xml");
    const QString relsName = QStringLiteral("ppt/slides/_rels/slide1.xml.rels");
    QByteArray slide = KDeckPackage::part(Sample, slideName);
    QByteArray rels = KDeckPackage::part(Sample, relsName);
    QVERIFY(!slide.isEmpty() && !rels.isEmpty());
    const auto picture = [inside](const QByteArray &id, const QByteArray &shapeId, int x, int width) {
        return "<p:pic><p:nvPicPr><p:cNvPr id=\"" + shapeId + "\" name=\"linked\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>"
               "<p:blipFill><a:blip r:" + (inside ? "embed" : "link") + "=\"" + id + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>"
               "<p:spPr><a:xfrm><a:off x=\"" + QByteArray::number(x) + "\" y=\"0\"/><a:ext cx=\"" + QByteArray::number(width)
               + "\" cy=\"6858000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>";
    };
    const QByteArray image = "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\"";
    const QByteArray web = "http://127.0.0.1:" + QByteArray::number(listener.serverPort()) + "/x.png";
    const QByteArray file = QUrl::fromLocalFile(secret).toEncoded();
    KDeckPackage::Parts parts;
    if (inside) {
        // Four ways for an SVG to name a file, and one to ask the web, each a picture of its own.
        const QByteArray climbing = QByteArray(30 * 3, '.').replace("...", "../") + QFile::encodeName(secret).mid(1);
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                               "width=\"400\" height=\"300\">";
        const QList<QByteArray> pictures{
            svg + "<image href=\"" + file + "\" width=\"400\" height=\"300\"/></svg>",
            svg + "<image xlink:href=\"" + climbing + "\" width=\"400\" height=\"300\"/></svg>",
            svg + "<defs><pattern id=\"p\" width=\"400\" height=\"300\" patternUnits=\"userSpaceOnUse\"><image xlink:href=\""
                + QFile::encodeName(secret) + "\" width=\"400\" height=\"300\"/></pattern></defs>"
                  "<rect width=\"400\" height=\"300\" style=\"fill:url(#p)\"/><rect width=\"400\" height=\"300\" "
                  "style=\"fill:url(" + file + ")\"/></svg>",
            svg + "<image href=\"" + web + "\" width=\"400\" height=\"300\"/></svg>"};
        QByteArray shapes;
        QByteArray relationships;
        for (int i = 0; i < pictures.size(); ++i) {
            const QByteArray id = "rIdSvg" + QByteArray::number(i);
            shapes += picture(id, QByteArray::number(901 + i), i * 3048000, 3048000);
            relationships += "<Relationship Id=\"" + id + "\" " + image + " Target=\"../media/outside" + QByteArray::number(i)
                             + ".svg\"/>";
            parts.insert(QStringLiteral("ppt/media/outside%1.svg").arg(i), pictures[i]);
        }
        slide.replace("</p:spTree>", shapes + "</p:spTree>");
        rels.replace("</Relationships>", relationships + "</Relationships>");
        QByteArray types = KDeckPackage::part(Sample, QStringLiteral("[Content_Types].xml"));
        types.replace("<Default Extension=\"xml\"", "<Default Extension=\"svg\" ContentType=\"image/svg+xml\"/><Default Extension=\"xml\"");
        parts.insert(QStringLiteral("[Content_Types].xml"), types);
    } else {
        slide.replace("</p:spTree>", picture("rIdWeb", "901", 0, 6000000) + picture("rIdFile", "902", 6192000, 6000000)
                                         + "</p:spTree>");
        rels.replace("</Relationships>", "<Relationship Id=\"rIdWeb\" " + image + " Target=\"" + web
                                             + "\" TargetMode=\"External\"/><Relationship Id=\"rIdFile\" " + image
                                             + " Target=\"" + file + "\" TargetMode=\"External\"/></Relationships>");
    }
    parts.insert(slideName, slide);
    parts.insert(relsName, rels);
    const QString deck = work.filePath(QStringLiteral("linked.pptx"));
    QVERIFY(KDeckPackage::edit(Sample, deck, parts));

    QString errors;
    KPictureDeck result;
    exportAlone(deck, work.path(), QStringLiteral("linked_*.pptx"), &errors, &result);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!listener.waitForNewConnection(0), "LibreOffice asked the local web server for the picture");
    // The user learns what is missing.
    QVERIFY2(errors.contains(QStringLiteral("warning: pictures linked to an outside address are blank: slide 1\n")),
             qPrintable(errors));
    QCOMPARE(result.pictures.size(), 4);
    const QImage first = result.pictures.first().convertToFormat(QImage::Format_RGB32);
    qint64 magentaPixels = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor colour = first.pixelColor(x, y);
            magentaPixels += colour.red() > 200 && colour.green() < 60 && colour.blue() > 200;
        }
    }
    QVERIFY2(magentaPixels < first.width() * first.height() / 1000, "the file outside the deck was drawn into the slide");
}

void TestVantileExport::decksLibreOfficeAbortedOnExport_data()
{
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QByteArray>("from"); // what the part says in the sample
    QTest::addColumn<QByteArray>("to");   // and in the deck exported
    QTest::addColumn<QString>("warning"); // what the exporter warns of, if anything

    const QString slide = QStringLiteral("ppt/slides/slide1.xml");
    QTest::newRow("a slide jump to a slide that is not there")
        << slide << QByteArray("<p:cNvPr id=\"38\" name=\"\"></p:cNvPr>")
        << QByteArray("<p:cNvPr id=\"38\" name=\"\"><a:hlinkClick r:id=\"rIdGone\" action=\"ppaction://hlinksldjump\"/>"
                      "</p:cNvPr>")
        << "warning: links to slides that are not in the deck are dropped: slide 1\n";
    QTest::newRow("control characters in the document properties")
        << QStringLiteral("docProps/core.xml") << QByteArray("<dc:title></dc:title>")
        << QByteArray("<dc:title>Q\x01" "3 &#x1b;[31m</dc:title>") << QString();
    QTest::newRow("a control character in a slide's text")
        << slide << QByteArray("<a:t>Picture decks</a:t>") << QByteArray("<a:t>Picture\x02 decks</a:t>") << QString();
}

// Decks LibreOffice aborted on, or drew a slide of blank, export whole.
void TestVantileExport::decksLibreOfficeAbortedOnExport()
{
    QFETCH(QString, partName);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, warning);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir work;
    QByteArray part = KDeckPackage::part(Sample, partName);
    QVERIFY(part.contains(from));
    part.replace(from, to);
    KDeckPackage::Parts parts{{partName, part}};
    if (to.contains("rIdGone")) {
        const QString relsName = QStringLiteral("ppt/slides/_rels/slide1.xml.rels");
        QByteArray rels = KDeckPackage::part(Sample, relsName);
        rels.replace("</Relationships>", "<Relationship Id=\"rIdGone\" Type=\"http://schemas.openxmlformats.org/"
                                         "officeDocument/2006/relationships/slide\" Target=\"slide99.xml\"/></Relationships>");
        parts.insert(relsName, rels);
    }
    const QString deck = work.filePath(QStringLiteral("aborting.pptx"));
    QVERIFY(KDeckPackage::edit(Sample, deck, parts));

    QString errors;
    KPictureDeck result;
    exportAlone(deck, work.path(), QStringLiteral("aborting_*.pptx"), &errors, &result);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(errors.isEmpty(), warning.isEmpty());
    QVERIFY2(errors.contains(warning), qPrintable(errors));
    QCOMPARE(result.pictures.size(), 4);
    // The first slide shows its title: more than the one colour of a blank slide.
    const QImage first = result.pictures.first().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < first.height() / 4; ++y) {
        for (int x = 0; x < first.width(); ++x)
            colours.insert(first.pixel(x, y));
    }
    QVERIFY2(colours.size() > 2, "the first slide was drawn blank");
}

void TestVantileExport::refusesBeforeConverting_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty folder name") << "empty --dir" << 2 << "--dir needs a folder, not an empty name";
    QTest::newRow("name too long for the folder") << "long name" << 1 << "is too long for";
    QTest::newRow("slide too large for the format") << "huge slide" << 1
                                                    << "slide size 60000000 x 6858000 EMU is outside 914400 to 51206400";
    // 100 MB took 10 s and 840 MB to read before anything else.
    QTest::newRow("settings file of over 1 MB") << "large settings" << 2
                                                << "vantile-host.conf is larger than 1 MB (1048577 bytes); it is not read";
    // Reading it would wait for a writer.
    QTest::newRow("settings file that is a FIFO") << "FIFO settings" << 2 << "vantile-host.conf is not a regular file";
}

// What would fail only after a whole conversion, or mean something else than asked, is
// refused first, with its reason; the converter never runs.
void TestVantileExport::refusesBeforeConverting()
{
    QFETCH(QString, problem);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir tools;
    QTemporaryDir folder;
    const QString converter = fakeConverter(tools, "hang");
    QStringList arguments{Sample, QStringLiteral("--dir"), folder.path()};
    if (problem == QLatin1String("empty --dir")) {
        arguments.last().clear();
    } else if (problem == QLatin1String("long name")) {
        arguments.first() = folder.filePath(QString(250, QLatin1Char('x')) + QStringLiteral(".pptx"));
        QVERIFY(QFile::copy(Sample, arguments.first()));
    } else if (problem == QLatin1String("large settings")) {
        QVERIFY(writeFile(tools.filePath(QStringLiteral("vantile-host.conf")), "[General]\n" + QByteArray(1048577 - 11, '#')
                                                                                    + '\n'));
    } else if (problem == QLatin1String("FIFO settings")) {
        QCOMPARE(::mkfifo(QFile::encodeName(tools.filePath(QStringLiteral("vantile-host.conf"))).constData(), 0600), 0);
    } else {
        arguments.first() = folder.filePath(QStringLiteral("huge.pptx"));
        QByteArray presentation = KDeckPackage::part(Sample, QStringLiteral("ppt/presentation.xml"));
        QVERIFY(presentation.contains("cx=\"12192000\""));
        presentation.replace("cx=\"12192000\"", "cx=\"60000000\"");
        QVERIFY(KDeckPackage::edit(Sample, arguments.first(), {{QStringLiteral("ppt/presentation.xml"), presentation}}));
    }
    const QStringList before = folderEntries(folder.path());
    QProcess exporter;
    QProcessEnvironment environment = converterEnvironment(converter);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tools.path());
    exporter.setProcessEnvironment(environment);
    exporter.start(Exporter, arguments);
    QVERIFY(exporter.waitForFinished(60000));
    QCOMPARE(exporter.exitCode(), status);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY2(!QFile::exists(tools.filePath(QStringLiteral("child.pid"))), "the converter ran");
    QCOMPARE(folderEntries(folder.path()), before);
}

void TestVantileExport::keepsEveryNameOnItsLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // how the output line shows the name
    QTest::newRow("tab, newline and an escape sequence")
        << QStringLiteral("a\tb\nc\x1b[31md.pptx") << QStringLiteral("a\\x09b\\x0ac\\x1b[31md_");
    QTest::newRow("backslash") << QStringLiteral("back\\slash.pptx") << QStringLiteral("back\\x5cslash_");
    // LibreOffice names its PDF after the deck, so it is hidden too.
    QTest::newRow("hidden deck") << QStringLiteral(".talk.pptx") << QStringLiteral("/.talk_");
}

// Whatever a deck is called, its line stays one line of tab-separated fields that cannot
// steer the terminal.
void TestVantileExport::keepsEveryNameOnItsLine()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QTemporaryDir tools;
    QTemporaryDir folder;
    const QString deck = folder.filePath(name);
    QVERIFY(QFile::copy(Sample, deck));
    QProcess exporter;
    exporter.setProcessEnvironment(converterEnvironment(fakeConverter(tools, "pdf")));
    exporter.start(Exporter, {deck, QStringLiteral("--dir"), folder.path()});
    QVERIFY(exporter.waitForFinished(60000));
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitCode() == 0, qPrintable(errors));
    const QString report = QString::fromUtf8(exporter.readAllStandardOutput());
    QVERIFY2(report.endsWith(QLatin1Char('\n')) && report.count(QLatin1Char('\n')) == 1, qPrintable(report));
    QCOMPARE(report.count(QLatin1Char('\t')), 3); // path, slides, time, sizes
    QVERIFY2(report.contains(shown), qPrintable(report));
    for (const QChar c : report.chopped(1)) {
        if (c != QLatin1Char('\t'))
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f, qPrintable(report));
    }
    QCOMPARE(folderEntries(folder.path()).size(), 2);
}

void TestVantileExport::failsWhenTheReportCannotBeWritten_data()
{
    QTest::addColumn<bool>("closed"); // standard output closed, else /dev/full
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("full") << false << 1 << "cannot write the report to standard output (No space left on device)";
    // Nobody reads the report, and the first file opened must not take its place.
    QTest::newRow("closed") << true << 0 << "";
}

void TestVantileExport::failsWhenTheReportCannotBeWritten()
{
    QFETCH(bool, closed);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir tools;
    QTemporaryDir folder;
    QProcess exporter;
    exporter.setProcessEnvironment(converterEnvironment(fakeConverter(tools, "pdf")));
    if (closed) {
        exporter.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"), Exporter,
                                              Sample, QStringLiteral("--dir"), folder.path()});
    } else {
        exporter.setStandardOutputFile(QStringLiteral("/dev/full"));
        exporter.start(Exporter, {Sample, QStringLiteral("--dir"), folder.path()});
    }
    QVERIFY(exporter.waitForFinished(60000));
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitCode() == status, qPrintable(errors));
    // A sanitizer's report may follow the run.
    if (message.isEmpty())
        QVERIFY2(!errors.contains(QStringLiteral("vantile-export: ")), qPrintable(errors));
    else
        QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(folderEntries(folder.path()).size(), 1);
}

void TestVantileExport::statesWhyTheFolderFailed_data()
{
    QTest::addColumn<QString>("mountOptions");
    QTest::addColumn<bool>("temporary"); // the small file system is the temporary folder, else the output folder
    QTest::addColumn<QByteArray>("behaviour"); // of the stand-in converter
    // %1: the small file system, %2: the deck, %3: the output folder
    QTest::addColumn<QString>("message");
    QTest::newRow("read-only folder") << "ro,size=1m" << false << QByteArray("pdf")
                                      << "cannot write in %1 (Read-only file system)";
    QTest::newRow("full folder") << "size=4k" << false << QByteArray("pdf") << "cannot write in %1 (it is full: ";
    // Once the pictures are removed, the folder has room again: only the failed write knew why.
    QTest::newRow("folder fills while the slide pictures are written")
        << "size=2m" << false << QByteArray("pdf, then fill $FILL")
        << "cannot write the slide picture %1/temp1.PNG (No space left on device)";
    QTest::newRow("read-only temporary folder")
        << "ro,size=1m" << true << QByteArray("pdf")
        << "cannot create a folder in the temporary folder %1 to convert %2 (Read-only file system)";
    QTest::newRow("full temporary folder")
        << "size=4k" << true << QByteArray("pdf")
        << "cannot copy %2 into the temporary folder %1 (No space left on device)";
    QTest::newRow("temporary folder fills while converting")
        << "size=1m" << true << QByteArray("fill")
        << "Poppler cannot read the PDF LibreOffice made of %2 (the temporary folder %1 is full)";
    QTest::newRow("temporary folder fills before drawing")
        << "size=1m" << true << QByteArray("pdf, then fill")
        << "cannot keep %3/temp1.PNG in the temporary folder %1 (No space left on device)";
}

// Root may write anywhere, so the folder is a small file system of its own, mounted for
// the exporter alone in a mount namespace that goes with it.
void TestVantileExport::statesWhyTheFolderFailed()
{
    QFETCH(QString, mountOptions);
    QFETCH(bool, temporary);
    QFETCH(QByteArray, behaviour);
    QFETCH(QString, message);
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty() || QProcess::execute(unshare, {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
        QSKIP("this machine gives no mount namespace to the test");
    QTemporaryDir tools;
    QTemporaryDir mounted;
    QTemporaryDir output;
    const QString folder = temporary ? output.path() : mounted.path();
    QProcessEnvironment environment = converterEnvironment(fakeConverter(tools, behaviour));
    // Qt makes a runtime folder of its own in the temporary folder when there is none.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    environment.insert(QStringLiteral("FILL"), folder);
    QProcess exporter;
    exporter.setProcessEnvironment(environment);
    exporter.start(unshare, {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                             QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("mount -t tmpfs -o \"$1\" vantile-test \"$2\" && "
                                            "if [ \"$3\" = temporary ]; then export TMPDIR=\"$2\"; fi && "
                                            "exec \"$4\" \"$5\" --dir \"$6\""),
                             QStringLiteral("sh"), mountOptions, mounted.path(),
                             temporary ? QStringLiteral("temporary") : QStringLiteral("output"), Exporter, Sample,
                             folder});
    QVERIFY(exporter.waitForFinished(60000));
    QCOMPARE(exporter.exitCode(), 1);
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    message.replace(QLatin1String("%1"), mounted.path()).replace(QLatin1String("%2"), Sample).replace(QLatin1String("%3"), folder);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("vantile-export: ")), 1);
    // What Poppler finds wrong in the PDF is for the host's log; the line above tells the user.
    QVERIFY2(!errors.contains(QStringLiteral("Error: ")), qPrintable(errors));
    QCOMPARE(folderEntries(mounted.path()).filter(QRegularExpression(QStringLiteral("^(?!filler$)"))), QStringList());
    QCOMPARE(folderEntries(output.path()), QStringList());
}

// A folder deleted half-way is named with the system's reason, not taken for a picture
// of the wrong kind.
void TestVantileExport::statesWhyWhenTheFolderGoes()
{
    QTemporaryDir tools;
    QTemporaryDir work;
    const QString deck = work.filePath(QStringLiteral("long.pptx"));
    QVERIFY(writeDeckOfCopies(deck, 200, QByteArray()));
    QVERIFY(writeFile(tools.filePath(QStringLiteral("sample.pdf")), blankPdf(200)));
    const QString output = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(output));
    QProcess exporter;
    exporter.setProcessEnvironment(converterEnvironment(fakeConverter(tools, "pdf")));
    exporter.start(Exporter, {deck, QStringLiteral("--dir"), output});
    // Each picture lives for moments only: watched closely, not polled.
    QElapsedTimer clock;
    clock.start();
    bool drawing = false;
    while (!drawing && clock.elapsed() < 20000 && !exporter.waitForFinished(1))
        drawing = !QDir(output).entryList({QStringLiteral("temp*.PNG")}).isEmpty();
    QVERIFY2(drawing, "no slide picture was seen");
    QVERIFY(QDir(output).removeRecursively());
    QVERIFY(exporter.waitForFinished(60000));
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QCOMPARE(exporter.exitCode(), 1);
    QVERIFY2(errors.contains(QStringLiteral("(No such file or directory)")) && !errors.contains(QStringLiteral("PNG or JPEG")),
             qPrintable(errors));
    QVERIFY(!QFileInfo::exists(output));
}

// In a batch, LibreOffice converts the next deck while the exporter draws and writes the
// current one; a deck that fails still fails alone, under its own name.
void TestVantileExport::convertsTheNextDeckWhileOneIsExported()
{
    QTemporaryDir tools;
    QTemporaryDir work;
    // Long enough that its export is still being written when the next conversion starts.
    const QString big = work.filePath(QStringLiteral("big.pptx"));
    QVERIFY(writeDeckOfCopies(big, 100, QByteArray()));
    const QString broken = work.filePath(QStringLiteral("broken.pptx"));
    QVERIFY(writeDeckOfCopies(broken, 7, QByteArray()));
    const QString output = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(output));
    const QString bigPdf = tools.filePath(QStringLiteral("big.pdf"));
    const QString samplePdf = tools.filePath(QStringLiteral("sample.pdf"));
    QVERIFY(writeFile(bigPdf, blankPdf(100)));
    QVERIFY(writeFile(samplePdf, blankPdf(4)));
    // Tells the decks by their copied slides, since it sees copies of one name, and logs each
    // with the number of exports finished when its conversion started.
    const QString log = tools.filePath(QStringLiteral("conversions.log"));
    const QString converter = tools.filePath(QStringLiteral("soffice-by-deck"));
    QVERIFY(writeFile(converter,
                      "#!/bin/sh\n"
                      "exported=$(ls '" + output.toUtf8() + "' | grep -c '\\.pptx$')\n"
                      "for deck; do :; done\n"
                      "slides=$(unzip -l \"$deck\" | grep -c 'ppt/slides/copy')\n"
                      "echo \"$slides $exported\" >> '" + log.toUtf8() + "'\n"
                      "case $slides in\n"
                      "  7) echo 'Error: source file could not be loaded'; exit 0 ;;\n"
                      "  100) pdf='" + bigPdf.toUtf8() + "' ;;\n"
                      "  *) pdf='" + samplePdf.toUtf8() + "' ;;\n"
                      "esac\n"
                      "while [ $# -gt 1 ]; do\n"
                      "  if [ \"$1\" = --outdir ]; then mkdir -p \"$2\" && cp \"$pdf\" \"$2/deck.pdf\"; fi\n"
                      "  shift\n"
                      "done\n",
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess exporter;
    exporter.setProcessEnvironment(converterEnvironment(converter));
    exporter.start(Exporter, {big, broken, Sample, QStringLiteral("--dir"), output});
    QVERIFY(exporter.waitForFinished(120000));
    const QString stderrText = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 1, qPrintable(stderrText));
    const QStringList errors = stderrText.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^vantile-export: ")));
    QVERIFY2(errors.size() == 1, qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY2(errors.first().startsWith(QStringLiteral("vantile-export: %1: LibreOffice gave no PDF for %1").arg(broken)),
             qPrintable(errors.first()));
    const QStringList reported = QString::fromUtf8(exporter.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(reported.size(), 2);
    QVERIFY2(reported[0].contains(QStringLiteral("/big_")) && reported[0].contains(QStringLiteral("\t100 slides\t")),
             qPrintable(reported[0]));
    QVERIFY2(reported[1].contains(QStringLiteral("/vantile-sample_")), qPrintable(reported[1]));
    QFile conversions(log);
    QVERIFY(conversions.open(QIODevice::ReadOnly));
    // The deck after a failed one has nothing to overlap with and converts in its turn.
    QCOMPARE(QString::fromUtf8(conversions.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"100 0", "7 0", "0 1"}));
}

void TestVantileExport::signalsEndTheLibreOfficeKeptForTheRun_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("phase");
    QTest::newRow("Ctrl-C while LibreOffice starts") << int(SIGINT) << "starting";
    QTest::newRow("SIGTERM while it converts") << int(SIGTERM) << "converting";
    QTest::newRow("SIGHUP while it waits for the next deck") << int(SIGHUP) << "drawing";
}

// One LibreOffice serves every deck of a run; a signal in any phase of it ends the run
// within moments with that LibreOffice, its driver, its folder and its pipe.
void TestVantileExport::signalsEndTheLibreOfficeKeptForTheRun()
{
    QFETCH(int, signal);
    QFETCH(QString, phase);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir tools;
    QTemporaryDir temporary;
    QTemporaryDir folder;
    // Long enough to take LibreOffice a while to convert, or the exporter to draw.
    QByteArray shapes;
    for (int shape = 1; phase == QLatin1String("converting") && shape <= 40; ++shape)
        shapes += "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(shape + 1) + "\" name=\"s\"/><p:cNvSpPr/><p:nvPr/>"
                  "</p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + QByteArray::number(shape * 200000) + "\" y=\"0\"/>"
                  "<a:ext cx=\"900000\" cy=\"900000\"/></a:xfrm><a:prstGeom prst=\"star12\"><a:avLst/></a:prstGeom>"
                  "</p:spPr><p:txBody><a:bodyPr/><a:p><a:r><a:t>slow</a:t></a:r></a:p></p:txBody></p:sp>";
    const QString first = tools.filePath(QStringLiteral("long.pptx"));
    QVERIFY(writeDeckOfCopies(first, phase == QLatin1String("converting") ? 400 : 150,
                              shapes.isEmpty() ? QByteArray()
                                               : "<p:cSld><p:spTree xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/>"
                                                 "<p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + shapes + "</p:spTree></p:cSld>"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tools.path());
    QProcess exporter;
    exporter.setProcessEnvironment(environment);
    // Slides of 36 million pixels, so that drawing them takes far longer than seeing that it began.
    const QStringList slow = phase == QLatin1String("drawing") ? QStringList{QStringLiteral("--dpi"), QStringLiteral("600")}
                                                               : QStringList();
    exporter.start(Exporter, QStringList{first, Sample, QStringLiteral("--dir"), folder.path()} + slow);
    QVERIFY(exporter.waitForStarted());
    const auto converted = [&temporary] { return inPrivateFolder(temporary.path(), QStringLiteral("pdf/deck.pdf")); };
    // LibreOffice's temporary files go into its private folder, so its processes name it.
    QTRY_VERIFY_WITH_TIMEOUT(!processesOn(temporary.path()).isEmpty(), 60000);
    if (phase == QLatin1String("converting")) {
        // At work on the deck: LibreOffice has it open, and has not written its PDF.
        QTRY_VERIFY_WITH_TIMEOUT(converterHasOpen(temporary.path(), QStringLiteral("deck/deck.pptx")), 60000);
        QVERIFY(!converted());
    } else if (phase == QLatin1String("drawing")) {
        // The next deck waits for LibreOffice while this one is drawn.
        QTRY_VERIFY_WITH_TIMEOUT(converted() && spooledPictures(temporary.path()) > 0, 60000);
    }
    // As LibreOffice has made them by then; both are named after its private profile.
    const QStringList pipes = KListenedPipes::of(processesOn(temporary.path()));
    expectCancelledBySignal(exporter, signal, first, 1, folder.path(), temporary.path(),
                            phase == QLatin1String("converting") ? std::function<bool()>([&] { return !converted(); })
                                                                 : std::function<bool()>());
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(processesOn(temporary.path()), QList<qint64>(), 5000);
    for (const QString &pipeFolder : {QStringLiteral("/tmp"), QStringLiteral("/var/tmp")}) {
        QCOMPARE(QDir(pipeFolder).entryList({QStringLiteral("OSL_PIPE_*_vantile-%1-*").arg(exporter.processId())}, QDir::System),
                 QStringList());
    }
    QCOMPARE(KListenedPipes::remaining(pipes).join(QLatin1Char(' ')), QString());
}

// A folder and a deck named in Latin-1 on a UTF-8 system: the deck exports beside itself,
// and the report shows the bytes that are not UTF-8 as \xNN.
void TestVantileExport::exportsNamesThatAreNotUtf8()
{
    QTemporaryDir tools;
    QTemporaryDir work;
    // Qt cannot name what lies in the folder, so it could not remove it either.
    const auto removeWork = qScopeGuard([&work] {
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), work.path()});
    });
    const QByteArray folder = QFile::encodeName(work.path()) + "/caf\xe9";
    const QByteArray deck = folder + "/d\xe9" "ck.pptx";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    {
        QFile source(Sample);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        const int fd = ::open(deck.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(fd);
    }
    // QProcess passes arguments as text; the shell passes the bytes.
    QProcess exporter;
    exporter.setProcessEnvironment(converterEnvironment(fakeConverter(tools, "pdf")));
    exporter.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$1\" \"$(printf '%b' \"$2\")\""),
                                               QStringLiteral("sh"), Exporter, work.path() + QStringLiteral("/caf\\0351/d\\0351ck.pptx")});
    QVERIFY(exporter.waitForFinished(60000));
    const QString errors = QString::fromUtf8(exporter.readAllStandardError());
    QVERIFY2(exporter.exitCode() == 0, qPrintable(errors));
    const QString report = QString::fromUtf8(exporter.readAllStandardOutput());
    // The export keeps the deck's own bytes in its name; the report shows them escaped,
    // with both sizes.
    QVERIFY2(report.startsWith(work.path() + QStringLiteral("/caf\\xe9/d\\xe9ck_")), qPrintable(report));
    QVERIFY2(report.endsWith(QStringLiteral(" (source %1)\n").arg(QLocale::c().formattedDataSize(
                 QFileInfo(Sample).size(), 1, QLocale::DataSizeSIFormat))),
             qPrintable(report));
    DIR *listing = ::opendir(folder.constData());
    QVERIFY(listing);
    int exports = 0;
    while (const dirent *entry = ::readdir(listing))
        exports += QByteArray(entry->d_name).startsWith("d\xe9" "ck_") && QByteArray(entry->d_name).endsWith(".pptx");
    ::closedir(listing);
    QCOMPARE(exports, 1);
}

QTEST_GUILESS_MAIN(TestVantileExport)
#include "tst_vantileexport.moc"
