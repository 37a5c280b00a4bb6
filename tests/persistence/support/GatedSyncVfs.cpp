/*
 * Registers a SQLite file system that hands its calls on to the system's default one, except that
 * a flush first passes a gate in the living GatedSyncVfs object. SQLite's callbacks are plain
 * functions, so they find that object through the file-level pointer active, which is set before
 * the registration and cleared last. Hold and Release flip a flag under the mutex. Sync, on
 * whichever thread SQLite flushes from, waits for that flag, flushes the real file and then
 * records the count and the thread that the getters report.
 */
#include "tests/persistence/support/GatedSyncVfs.hpp"

#include <stdexcept>

namespace Vantorel::Testing::Persistence {
namespace {

GatedSyncVfs* active = nullptr;

// A file of the stand-in: the system's file right behind it, every call passed on.
struct ShimFile {
  // Must stay the first member: SQLite only knows a sqlite3_file*, and the cast in Real() relies
  // on both starting at the same address.
  sqlite3_file base;
  // Points into the same allocation as this struct, so it is not freed separately.
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); }
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
// Hands over the real file, not the shim. Needs a living GatedSyncVfs, so connections have to be
// closed before it is destroyed.
int Sync(sqlite3_file* f, int flags) { return active->Sync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: no memory-mapped reads (xFetch), which SQLite then does without.
const sqlite3_io_methods ShimMethods = {2,        Close,     Read,   Write,     Truncate,    Sync,
                                        FileSize, Lock,      Unlock, CheckReservedLock, FileControl, SectorSize,
                                        DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr,
                                        nullptr};

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // SQLite allocates szOsFile bytes for each file, which the constructor sized for both parts.
  // With 8-byte pointers the shim takes 16 bytes and the real file begins at offset 16.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  int result = real->xOpen(real, name, shim->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
  // file's choice means Close runs exactly when the real file expects it.
  file->pMethods = shim->real->pMethods ? &ShimMethods : nullptr;
  return result;
}

sqlite3_vfs* RealOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
int Delete(sqlite3_vfs* v, const char* name, int syncDir) { return RealOf(v)->xDelete(RealOf(v), name, syncDir); }
int Access(sqlite3_vfs* v, const char* name, int flags, int* out) { return RealOf(v)->xAccess(RealOf(v), name, flags, out); }
int FullPathname(sqlite3_vfs* v, const char* name, int n, char* out) {
  return RealOf(v)->xFullPathname(RealOf(v), name, n, out);
}
int Randomness(sqlite3_vfs* v, int n, char* out) { return RealOf(v)->xRandomness(RealOf(v), n, out); }
int Sleep(sqlite3_vfs* v, int microseconds) { return RealOf(v)->xSleep(RealOf(v), microseconds); }
int CurrentTime(sqlite3_vfs* v, double* out) { return RealOf(v)->xCurrentTime(RealOf(v), out); }
int GetLastError(sqlite3_vfs* v, int n, char* out) { return RealOf(v)->xGetLastError(RealOf(v), n, out); }
int CurrentTimeInt64(sqlite3_vfs* v, sqlite3_int64* out) { return RealOf(v)->xCurrentTimeInt64(RealOf(v), out); }

}  // namespace

GatedSyncVfs::GatedSyncVfs() {
  // Both the pointer and the registered name serve a single instance; a second one would take over
  // the first one's flushes.
  if (active) throw std::logic_error("one GatedSyncVfs at a time");
  real_ = sqlite3_vfs_find(nullptr);
  // xCurrentTimeInt64, which the shim passes on, exists only from version 2.
  if (!real_ || real_->iVersion < 2) throw std::runtime_error("no usable default SQLite file system");
  vfs_.iVersion = 2;
  vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "gated-sync";
  // Open and RealOf read the system's file system back from here.
  vfs_.pAppData = real_;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  active = this;
  // The 1 makes it the default, so connections that name no file system use it too.
  if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) {
    // The destructor does not run when a constructor throws, so the pointer is cleared here.
    active = nullptr;
    throw std::runtime_error("cannot register the gated file system");
  }
}

GatedSyncVfs::~GatedSyncVfs() {
  // Opens the gate first, so no flush stays waiting for a release that can no longer come.
  Release();
  sqlite3_vfs_unregister(&vfs_);
  // It is registered already; doing so again with 1 just makes it the default once more.
  sqlite3_vfs_register(real_, 1);
  active = nullptr;
}

void GatedSyncVfs::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void GatedSyncVfs::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  // Flushes and WaitForAWaitingSync share this condition variable, hence notify_all.
  changed_.notify_all();
}

int GatedSyncVfs::SyncsDone() const {
  std::lock_guard lock(mutex_);
  return done_;
}

int GatedSyncVfs::SyncsWaiting() const {
  std::lock_guard lock(mutex_);
  return waiting_;
}

bool GatedSyncVfs::WaitForAWaitingSync() const {
  std::unique_lock lock(mutex_);
  // Returns at once if a flush is already waiting, so an earlier notification is not missed.
  return changed_.wait_for(lock, HoldBound, [this] { return waiting_ > 0; });
}

// One entry per returned flush, in order of return, so a thread that flushes twice appears twice.
std::vector<std::thread::id> GatedSyncVfs::SyncThreads() const {
  std::lock_guard lock(mutex_);
  return threads_;
}

int GatedSyncVfs::Sync(sqlite3_file* real, int flags) {
  {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    // With the gate open this returns without letting go of the mutex, so waiting_ is seen above 0
    // by others only for flushes that were really held.
    changed_.wait_for(lock, HoldBound, [this] { return !held_; });
    --waiting_;
  }
  // Runs without the mutex, so a slow flush blocks neither the getters nor other flushes.
  int result = real->pMethods->xSync(real, flags);
  std::lock_guard lock(mutex_);
  // Counts failed flushes as well; the result goes to SQLite unchanged.
  ++done_;
  threads_.push_back(std::this_thread::get_id());
  changed_.notify_all();
  return result;
}

}  // namespace Vantorel::Testing::Persistence
