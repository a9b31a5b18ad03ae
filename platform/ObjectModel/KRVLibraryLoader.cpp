/*
 * Wraps dlopen and dlclose around one library at a time, with symbol lookups that answer only in
 * between. The handle decides the state: null means closed, and Open, Close and FindSymbol test it
 * first, so the factory and marker lookups built on FindSymbol come up empty on a closed loader.
 */
#include "KRVLibraryLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "KRVJournal.h"

namespace {
std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string DlError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}
}  // namespace

KRVLibraryLoader::~KRVLibraryLoader() {
  Close();
}

HRESULT KRVLibraryLoader::Open(std::string_view path) {
  std::string wanted(path);
  if (_pHandle) {
    if (wanted == _Path) return S_FALSE;
    _LastError = "another library is open: " + _Path;
    return E_FAIL;
  }
  _LastError.clear();
  if (wanted.empty()) {
    _LastError = "no library path given";
    return E_FAIL;
  }
  // Clears an older error, so that DlError reports the one from this call.
  dlerror();
  // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL keeps
  // the library's symbols from resolving references in libraries loaded afterwards.
  void* handle = dlopen(wanted.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    _LastError = DlError();
    KRVJournal::Record("LibraryOpenFailed", FileName(wanted), _LastError);
    return E_FAIL;
  }
  _pHandle = handle;
  _Path = std::move(wanted);
  KRVJournal::Record("LibraryOpened", FileName(_Path));
  return S_OK;
}

HRESULT KRVLibraryLoader::Close() {
  if (!_pHandle) return S_FALSE;
  dlerror();
  void* handle = _pHandle;
  // State is cleared before dlclose: even after E_FAIL the loader counts as closed and accepts
  // another Open.
  _pHandle = nullptr;
  std::string name = FileName(_Path);
  _Path.clear();
  if (dlclose(handle) != 0) {
    _LastError = DlError();
    KRVJournal::Record("LibraryCloseFailed", name, _LastError);
    return E_FAIL;
  }
  KRVJournal::Record("LibraryClosed", name);
  return S_OK;
}

void* KRVLibraryLoader::FindSymbol(const char* name) const {
  if (!_pHandle || !name) return nullptr;
  return dlsym(_pHandle, name);
}

KRVCommandFactory KRVLibraryLoader::FindCommandFactory(std::string_view className) const {
  std::string symbol = KRVCommandDictionary::FactoryName(className);
  return reinterpret_cast<KRVCommandFactory>(FindSymbol(symbol.c_str()));
}

bool KRVLibraryLoader::CallModuleMarker(const char* markerName) const {
  using Marker = int (*)();
  auto marker = reinterpret_cast<Marker>(FindSymbol(markerName));
  return marker && marker() == 1;
}

std::string KRVLibraryLoader::PathNextToExecutable(std::string_view fileName) {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return {};
  // An executable /opt/app/bin/host and "x.so" give /opt/app/lib/x.so; the ".." is folded as text,
  // and the file need not exist.
  return (executable.parent_path() / ".." / "lib" / std::string(fileName))
      .lexically_normal()
      .string();
}
