// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vantile-converter-driver: hands decks, one at a time, to a LibreOffice that listens on a
// pipe and lets it write their PDF. It runs as a process of its own, so that LibreOffice's
// libraries never enter the host's process (nor its sanitizer runs), and so that it works
// the same from inside Impress, which has UNO in its own process already.
//
//   vantile-converter-driver BOOTSTRAP_INI_URL PIPE_NAME
//
// It says "ready" once it reaches the pipe (it keeps trying while LibreOffice starts),
// then answers each line "convert DECK_URL PDF_URL" on standard input with "done" or
// "failed MESSAGE". File URLs are percent-encoded, so a space only ever separates them.
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>
#include <rtl/ustring.hxx>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace css;
using rtl::OString;
using rtl::OUString;

namespace {

// How often the pipe is tried while LibreOffice is still starting.
constexpr std::chrono::milliseconds ConnectRetry(50);

OUString fromUtf8(const std::string &text)
{
    return OStringToOUString(OString(text.data(), sal_Int32(text.size())), RTL_TEXTENCODING_UTF8);
}

// One line, whatever the message holds.
std::string toLine(const OUString &text)
{
    std::string line(OUStringToOString(text, RTL_TEXTENCODING_UTF8).getStr());
    for (char &c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

using KProperties = std::vector<std::pair<const char *, uno::Any>>;

uno::Sequence<beans::PropertyValue> properties(const KProperties &values)
{
    uno::Sequence<beans::PropertyValue> sequence(sal_Int32(values.size()));
    beans::PropertyValue *property = sequence.getArray();
    for (const auto &value : values) {
        property->Name = OUString::createFromAscii(value.first);
        property->Value = value.second;
        ++property;
    }
    return sequence;
}

uno::Reference<uno::XComponentContext> connect(const OUString &bootstrapIni, const OUString &pipeName)
{
    // The installation's own bootstrap file names its type and service libraries.
    rtl::Bootstrap::set("URE_BOOTSTRAP", bootstrapIni);
    const uno::Reference<uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
    const uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(local);
    const OUString url = "uno:pipe,name=" + pipeName + ";urp;StarOffice.ComponentContext";
    for (;;) {
        try {
            return uno::Reference<uno::XComponentContext>(resolver->resolve(url), uno::UNO_QUERY_THROW);
        } catch (const connection::NoConnectException &) {
            std::this_thread::sleep_for(ConnectRetry);
        }
    }
}

void close(const uno::Reference<lang::XComponent> &document)
{
    try {
        const uno::Reference<util::XCloseable> closeable(document, uno::UNO_QUERY);
        if (closeable.is()) {
            closeable->close(true);
            return;
        }
    } catch (const uno::Exception &) {
        // A close that is vetoed still lets the document be disposed.
    }
    document->dispose();
}

// The deck is only read: hidden, read-only, its macros never run, its links never updated,
// and without an interaction handler nothing can ask a question. The PDF is written as the
// command-line conversion writes it, with the same filter data.
std::string convert(const uno::Reference<frame::XDesktop2> &desktop, const OUString &deckUrl, const OUString &pdfUrl)
{
    const uno::Sequence<beans::PropertyValue> loading = properties({
        {"Hidden", uno::Any(true)},
        {"ReadOnly", uno::Any(true)},
        {"MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)},
        {"UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE)},
    });
    uno::Reference<lang::XComponent> document;
    try {
        document = desktop->loadComponentFromURL(deckUrl, "_blank", 0, loading);
    } catch (const uno::Exception &error) {
        return "failed Error: source file could not be loaded (" + toLine(error.Message) + ")";
    }
    if (!document.is())
        return "failed Error: source file could not be loaded";
    // Without ExportHiddenSlides the PDF leaves hidden slides out; the other two keep
    // pictures as they are instead of recompressing them as JPEG at a lower resolution.
    const uno::Sequence<beans::PropertyValue> filterData = properties({
        {"ExportHiddenSlides", uno::Any(true)},
        {"UseLosslessCompression", uno::Any(true)},
        {"ReduceImageResolution", uno::Any(false)},
    });
    const uno::Sequence<beans::PropertyValue> storing = properties({
        {"FilterName", uno::Any(OUString("impress_pdf_Export"))},
        {"FilterData", uno::Any(filterData)},
    });
    std::string answer = "done";
    try {
        const uno::Reference<frame::XStorable> storable(document, uno::UNO_QUERY_THROW);
        storable->storeToURL(pdfUrl, storing);
    } catch (const uno::Exception &error) {
        answer = "failed Error: " + toLine(error.Message);
    }
    close(document);
    return answer;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: vantile-converter-driver BOOTSTRAP_INI_URL PIPE_NAME\n";
        return 2;
    }
    try {
        const uno::Reference<frame::XDesktop2> desktop =
            frame::Desktop::create(connect(fromUtf8(argv[1]), fromUtf8(argv[2])));
        std::cout << "ready" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string command = "convert ";
            const size_t separator = line.find(' ', command.size());
            if (line.compare(0, command.size(), command) != 0 || separator == std::string::npos) {
                std::cout << "failed Error: not a request: " << line << std::endl;
                continue;
            }
            std::string answer;
            try {
                answer = convert(desktop, fromUtf8(line.substr(command.size(), separator - command.size())),
                                 fromUtf8(line.substr(separator + 1)));
            } catch (const uno::Exception &error) {
                // Most often the bridge, when LibreOffice has gone.
                answer = "failed Error: " + toLine(error.Message);
            }
            std::cout << answer << std::endl;
        }
    } catch (const uno::Exception &error) {
        std::cout << "failed Error: " << toLine(error.Message) << std::endl;
        return 1;
    }
    return 0;
}
