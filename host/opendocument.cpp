// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "opendocument.h"

#include "kdispatchdriver.h"

#include <kxmiddleware.h>

#include <QString>

#include <memory>

namespace {

struct KReleaser
{
    void operator()(IUnknown *object) const { object->Release(); }
};
template<typename T>
using KReference = std::unique_ptr<T, KReleaser>;

} // namespace

bool openDocumentInHost(const QString &filePath)
{
    IKApplication *application = abiGetCoreApplication();
    if (!application)
        return false;
    IKDocumentOpener *rawOpener = nullptr;
    application->QueryInterface(IID_IKDocumentOpener, reinterpret_cast<void **>(&rawOpener));
    const KReference<IKDocumentOpener> opener(rawOpener);
    if (!opener)
        return false;

    KScopedVariant path = KScopedVariant::text(filePath);
    if (path.value().vt != VT_BSTR)
        return true;
    KOpenFileArgument file = {};
    file.nKind = 2;
    file.bstrPath = path.value().bstrVal;
    file.nFlags = 18;
    KOpenDocumentParam param = {};
    param.pFile = &file;
    param.n3 = 1;
    param.n8 = 1;
    param.n19 = 1;

    IUnknown *rawDocument = nullptr;
    opener->openDocument(&param, &rawDocument);
    const KReference<IUnknown> document(rawDocument);
    const KReference<IUnknown> returned(param.pReturned);
    return true;
}
