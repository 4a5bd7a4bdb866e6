// InstanceGuard: one editor at a time per settings folder and per working set, and the way a
// later start reaches it.
#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/instance_platform.h"

class InstanceGuard : public QObject
{
public:
    // What a guard keeps to one editor: a settings folder, or the folder of the working set, which
    // every editor of the user (either edition, whatever its settings folder) writes at quit.
    enum class Guarded { Settings, WorkingSet };

    // Takes the guard's lock file in the folder when no running editor holds it; without take the
    // lock is not tried (neither held nor elsewhere: the start ends for another guard).
    explicit InstanceGuard(const std::string& folder, Guarded what = Guarded::Settings, bool take = true);
    ~InstanceGuard() override;

    // This editor holds the folder.
    bool Held() const { return held_; }
    // Another running editor holds it.
    bool Elsewhere() const { return elsewhere_; }
    // Neither: the lock file could not be written (a full disk, no permission), so nothing guards
    // the folder. Why, in words.
    const std::string& Failure() const { return failure_; }
    const QString& Folder() const { return folder_; }
    // "the settings" or "the working set", as the user is told.
    const char* What() const;
    // The lock file's path.
    QString LockPath() const;
    // The process id of the editor holding the folder; 0 when unknown.
    qint64 HolderPid() const;

    // Held: what to do when a later start asks this editor to come to the front; the start is
    // answered once it has run (until it is set, the start is told that this editor cannot yet).
    void OnAskedToComeForward(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }
    // Elsewhere: asks the holding editor to come to the front; true once it answered that it did.
    // An editor that has just taken the folder may not listen yet: the request is tried again, and
    // its answer awaited, for up to ten seconds.
    bool AskHolderToComeForward() const;

private:
    void Listen();

    QString folder_;
    Guarded what_;
    InstancePlatform::LockFile lock_;
    bool held_ = false;
    bool elsewhere_ = false;
    std::string failure_;
    // Goes before the lock: once the lock is let go, the name belongs to the next editor.
    std::unique_ptr<InstancePlatform::Listener> listener_;
    std::function<void()> comeForward_;
};

namespace SingleEditor {
// The guards one editor takes before it reads or writes anything: on its settings folder and on
// the folder of its working set (AppFolders), in that order, the second only once the first is
// held. Every editor takes them in the same order, so of two started at the same instant on the
// same folders the one that wins the first wins both, and the other is the one that ends.
struct Guards {
    Guards();
    InstanceGuard settings;
    InstanceGuard workingSet;
};

// The start-up's claim: true when this editor may run. When another editor holds a folder, that
// one is asked to come to the front and false is returned: once it has come forward this start
// ends without a box (the sentence goes to the standard error output), else the user is told in
// one; when a lock cannot be taken the user is told why, and false is returned too: this start
// must end before it reads or writes anything, as it could not keep a second editor from writing
// over its work.
bool Claim(const Guards& guards);
bool Claim(const InstanceGuard& guard);
}  // namespace SingleEditor
