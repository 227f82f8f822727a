// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kapplicationfacade.h"

#include "kcoreapplication.h"
#include "kdcinfoc.h"
#include "khostapplicationfacade.h"

namespace {

// Chooses the facade plug-ins reach the host through: a KCoreApplication comes first, then the one
// registered here, then a shared bare one.
KApplicationFacade *s_pHostFacade = nullptr;

// A host that tells nothing: signed out, no version, events still collected.
class KBareApplicationFacade : public KApplicationFacade
{
public:
    QString productVersion() const override { return QString(); }
    KAccount *account() override { return nullptr; }
};

} // namespace

KApplicationFacade::~KApplicationFacade() = default;

KDcInfoC *KApplicationFacade::eventCollector()
{
    return KDcInfoC::instance();
}

void KApplicationFacade::watchSignIns(QObject *, std::function<void(bool)>)
{
}

KApplicationFacade *KApplicationFacade::instance()
{
    // The cast gives null both for no application object and for one of another class.
    if (auto *application = qobject_cast<KCoreApplication *>(QCoreApplication::instance()))
        return application;
    if (s_pHostFacade)
        return s_pHostFacade;
    // Built on the first call that gets this far; a facade registered later still takes over,
    // since the choice is made anew each call.
    static KBareApplicationFacade bare;
    return &bare;
}

void KVexliteHost::setApplicationFacade(KApplicationFacade *facade)
{
    s_pHostFacade = facade;
}
