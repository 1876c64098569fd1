#include "presa_cartella.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace velto {

namespace {

// A copy writes the claim's contents as soon as it has made the file: one
// that still names no process after this long, in milliseconds, was left
// half made.
constexpr qint64 kAttesaPresaIllegibile = 2000;

bool IllegibileDaTempo(const QLockFile& blocco) {
    if (blocco.getLockInfo(nullptr, nullptr, nullptr))
        return false;
    const QDateTime fatto = QFileInfo(blocco.fileName()).lastModified();
    // Either way: a clock set back since does not keep the folder.
    return fatto.isValid() && qAbs(fatto.msecsTo(QDateTime::currentDateTime())) > kAttesaPresaIllegibile;
}

}  // namespace

PresaCartella::PresaCartella() = default;
PresaCartella::~PresaCartella() = default;

EsitoPresa PresaCartella::Prendi() {
    blocco_ = std::make_unique<QLockFile>(QDir::current().absoluteFilePath(kFilePresa));
    // Held for the whole work, however long: stale only when the process it
    // names is gone, never for its age.
    blocco_->setStaleLockTime(0);
    if (blocco_->tryLock())
        return EsitoPresa::Presa;
    if (blocco_->error() == QLockFile::LockFailedError && IllegibileDaTempo(*blocco_) &&
        blocco_->removeStaleLockFile() && blocco_->tryLock())
        return EsitoPresa::Presa;
    // A claim that could not be taken over, in a folder the system says
    // this user cannot write in (a read-only disc, a folder of another
    // user), may well be stale: the folder is refused for what is sure.
    if (blocco_->error() == QLockFile::LockFailedError && QFileInfo(QDir::currentPath()).isWritable())
        return EsitoPresa::InUso;
    return EsitoPresa::NonScrivibile;
}

}  // namespace velto
