// InstanceGuard: one editor at a time per settings folder, and the way a later start reaches it.
#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;

class InstanceGuard : public QObject
{
public:
    // Takes the lock file in the settings folder when no running editor holds it.
    explicit InstanceGuard(const std::string& settingsFolder);
    ~InstanceGuard() override;

    // This editor holds the folder.
    bool Held() const { return held_; }
    // Another running editor holds it. (A folder where no lock can be made is neither held nor
    // taken: nothing can be guarded there, and the editor runs as before.)
    bool Elsewhere() const { return elsewhere_; }
    const QString& Folder() const { return folder_; }
    // The process id of the editor holding the folder; 0 when unknown.
    qint64 HolderPid() const;

    // Held: what to do when a later start asks this editor to come to the front.
    void OnAskedToComeForward(std::function<void()> comeForward) { comeForward_ = std::move(comeForward); }
    // Elsewhere: asks the holding editor to come to the front; true when the request reached it.
    bool AskHolderToComeForward() const;

private:
    void Listen();

    QString folder_;
    QLockFile lock_;
    bool held_ = false;
    bool elsewhere_ = false;
    QLocalServer* server_ = nullptr;
    std::function<void()> comeForward_;
};

namespace SingleEditor {
// The start-up's claim on the settings folder: true when this editor may run. When another
// editor holds the folder, that one is asked to come to the front, the user is told, and false
// is returned: this start must end before it reads or writes anything.
bool Claim(const InstanceGuard& guard);
}  // namespace SingleEditor
