// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export through the host application and the plug-in's dialog, next to vantile-export.
//   QT_QPA_PLATFORM=offscreen [taskset -c 0,1] bench_hostflow [DECK.pptx ...]
// Without decks: the bundled sample, the corpus deck with the most slides and a
// generated 200-slide deck. For each deck, the median of three runs of each:
//   - the whole flow in a host process of its own (start, open the deck, wait for its
//     conversion and the thumbnails in view, the File menu entry point, the export
//     folder, "Start exporting", the success page) against vantile-export on the same
//     deck, in seconds per slide;
//   - the time from the entry point to the dialog shown, with the deck already open;
//   - the peak resident memory of each process (LibreOffice's apart).
// Then, three times in a host process of its own: the time from opening the first deck to
// its conversion, and from opening it again in the same session to that conversion.
#include "keventwait.h"
#include "kprocesscost.h"

#include <khostmainwindow.h>
#include <kpluginlibrary.h>
#include <kpluginuiprobe.h>
#include <kslidethumbnailview.h>

#include <kcoreapplication.h>
#include <khostaccount.h>
#include <khostapplication.h>
#include <khostdocument.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

constexpr int FlowTimeoutMs = 600000;
bool isExposed(QWidget *widget)
{
    return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
}

bool loadPlugin(KPluginLibrary *plugin)
{
    if (plugin->load(QStringLiteral(VANTILE_LIBRARY)))
        return true;
    err << plugin->errorString() << '\n';
    return false;
}

bool openDeck(KHostMainWindow *window, const QString &deckPath)
{
    QString error;
    if (window->openDeck(deckPath, &error))
        return true;
    err << error << '\n';
    return false;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One flow in this process; writes the entry-to-dialog time in milliseconds to timeFile.
int runFlow(const QString &deckPath, const QString &folder, const QString &timeFile)
{
    // A signed-out user would get the sign-in instead of the export.
    KHostAccount::signIn(QStringLiteral("bench"));
    KPluginLibrary plugin;
    if (!loadPlugin(&plugin))
        return 1;
    KHostMainWindow window(plugin);
    window.show();
    if (!openDeck(&window, deckPath))
        return 1;
    // Open means converted and shown: the thumbnails in view are drawn, as a user sees
    // them before reaching for the menu.
    if (!processUntil([&] { return isExposed(&window) && window.thumbnails()->isUpToDate(); }, FlowTimeoutMs))
        return 1;

    QElapsedTimer entry;
    entry.start();
    window.exportFromFileMenu();
    if (!processUntil([] { return isExposed(KPluginUiProbe::dialog()); }, FlowTimeoutMs))
        return 1;
    const qint64 shownMs = entry.elapsed();

    QLineEdit *field = KPluginUiProbe::directoryField();
    QWidget *start = KPluginUiProbe::findTarget(QStringLiteral("start"));
    if (!field || !start)
        return 1;
    field->setText(QDir::toNativeSeparators(folder));
    // The export runs inside the click and has ended when it returns.
    KPluginUiProbe::click(start);
    if (!processUntil([] { return KPluginUiProbe::isInState(QStringLiteral("success")); }, 5000)) {
        err << "the export did not succeed\n";
        return 1;
    }
    return writeFile(timeFile, QByteArray::number(shownMs)) ? 0 : 1;
}

// Opens each deck in one session and writes the milliseconds from its opening to its
// conversion, one line a deck, to timeFile.
int runSession(const QStringList &deckPaths, const QString &timeFile)
{
    KPluginLibrary plugin;
    if (!loadPlugin(&plugin))
        return 1;
    KHostMainWindow window(plugin);
    window.show();
    QByteArray times;
    for (const QString &deckPath : deckPaths) {
        QElapsedTimer opened;
        opened.start();
        if (!openDeck(&window, deckPath))
            return 1;
        const std::shared_ptr<KHostDocument> deck = KHostApplication::instance().activePresentation();
        if (!deck || !deck->prepareRendering()) {
            err << (deck ? deck->renderError() : QStringLiteral("no active deck")) << '\n';
            return 1;
        }
        times += QByteArray::number(opened.elapsed()) + '\n';
    }
    return writeFile(timeFile, times) ? 0 : 1;
}

int slideCount(const QString &deckPath)
{
    QString error;
    const std::shared_ptr<KHostDocument> deck = KHostApplication::instance().openPresentation(deckPath, &error);
    const int slides = deck ? deck->slideCount() : 0;
    if (deck)
        KHostApplication::instance().closePresentation(deck);
    return slides;
}

QString largestCorpusDeck()
{
    QString largest;
    int most = 0;
    for (const QFileInfo &file : QDir(QStringLiteral(VANTILE_CORPUS_DIR)).entryInfoList({QStringLiteral("*.pptx")})) {
        const int slides = slideCount(file.absoluteFilePath());
        if (slides > most) {
            most = slides;
            largest = file.absoluteFilePath();
        }
    }
    return largest;
}

QString perSlide(double seconds, int slides)
{
    return QStringLiteral("%1 s (%2 ms/slide)").arg(seconds, 0, 'f', 2).arg(seconds * 1000 / qMax(1, slides), 0, 'f', 1);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

void benchDeck(const QString &deckPath, const QString &self)
{
    constexpr int Runs = 3;
    const int slides = slideCount(deckPath);
    QTemporaryDir work;
    const QString timeFile = work.filePath(QStringLiteral("shown-ms"));
    QVector<double> exportSeconds, exportPeaks, flowSeconds, flowPeaks, shownMs;
    // Taken in turns, so that the machine's other work weighs on both alike.
    for (int run = 0; run < Runs; ++run) {
        const KProcessCost exported =
            measureOnce({QStringLiteral(VANTILE_EXPORT_PROGRAM), deckPath, QStringLiteral("--dir"), work.path()});
        const KProcessCost flow = measureOnce({self, QStringLiteral("--flow"), deckPath, work.path(), timeFile});
        QFile file(timeFile);
        if (exported.dSeconds < 0 || flow.dSeconds < 0 || !file.open(QIODevice::ReadOnly)) {
            err << QFileInfo(deckPath).fileName() << ": " << (exported.dSeconds < 0 ? "vantile-export" : "the flow")
                << " failed\n";
            return;
        }
        exportSeconds << exported.dSeconds;
        exportPeaks << exported.dPeakMiB;
        flowSeconds << flow.dSeconds;
        flowPeaks << flow.dPeakMiB;
        shownMs << file.readAll().toDouble();
    }
    const double exportMedian = median(exportSeconds);
    const double flowMedian = median(flowSeconds);
    out << QFileInfo(deckPath).fileName() << ": " << slides << " slides, " << allowedCores() << " cores\n"
        << "  vantile-export   " << perSlide(exportMedian, slides) << ", peak " << median(exportPeaks) << " MiB\n"
        << "  host and dialog  " << perSlide(flowMedian, slides) << ", peak " << median(flowPeaks) << " MiB\n"
        << "  ratio            " << QString::number(flowMedian / exportMedian, 'f', 3) << '\n'
        << "  entry point to dialog shown " << median(shownMs) << " ms\n";
    out.flush();
}

// A deck's conversion in a new session against the next deck's in the same session, which
// finds LibreOffice running.
void benchSession(const QString &firstDeck, const QString &secondDeck, const QString &self)
{
    constexpr int Runs = 3;
    QTemporaryDir work;
    const QString timeFile = work.filePath(QStringLiteral("converted-ms"));
    QVector<double> first, second;
    for (int run = 0; run < Runs; ++run) {
        const KProcessCost session =
            measureOnce({self, QStringLiteral("--decks-in-one-session"), firstDeck, secondDeck, timeFile});
        QFile file(timeFile);
        const QList<QByteArray> times = file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
        if (session.dSeconds < 0 || times.size() < 2) {
            err << "the session failed\n";
            return;
        }
        first << times[0].toDouble();
        second << times[1].toDouble();
    }
    out << "one session, " << allowedCores() << " cores: opened to converted\n"
        << "  first deck   " << QFileInfo(firstDeck).fileName() << ' ' << median(first) << " ms\n"
        << "  second deck  " << QFileInfo(secondDeck).fileName() << ' ' << median(second) << " ms\n"
        << "  sooner by    " << median(first) - median(second) << " ms\n";
    out.flush();
}

QString generatedDeck(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("generated-200.pptx"));
    const int status = QProcess::execute(QStringLiteral(VANTILE_SAMPLE_MAKER), {QStringLiteral("--slides"),
                                                                               QStringLiteral("200"), path});
    return status == 0 ? path : QString();
}

} // namespace

int main(int argc, char **argv)
{
    KCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == QLatin1String("--flow") && arguments.size() == 5)
        return runFlow(arguments[2], arguments[3], arguments[4]);
    // Not "--session": the application object takes that for the window system's session.
    if (arguments.value(1) == QLatin1String("--decks-in-one-session") && arguments.size() > 3)
        return runSession(arguments.mid(2, arguments.size() - 3), arguments.last());

    QStringList decks = arguments.mid(1);
    QTemporaryDir generated;
    if (decks.isEmpty())
        decks << QStringLiteral(VANTILE_SAMPLE_DECK) << largestCorpusDeck() << generatedDeck(generated);
    decks.removeAll(QString());
    for (const QString &deck : qAsConst(decks))
        benchDeck(deck, QCoreApplication::applicationFilePath());
    // The first deck twice, so that only LibreOffice's start can tell the two apart.
    if (!decks.isEmpty())
        benchSession(decks.first(), decks.first(), QCoreApplication::applicationFilePath());
    return 0;
}
