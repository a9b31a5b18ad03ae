#pragma once

#include <string>
#include <string_view>

#include "KRVCommandDictionary.h"

// Loads a module library the way the host does. Opening it runs its static initialisers,
// which enter its classes, extensions, components and commands into the host's
// dictionaries; closing it runs its static destructors in reverse order, which remove them.
//
// Every object the library created must be released before Close: the code behind them goes
// away with the library. Opening and closing are journaled ("LibraryOpened",
// "LibraryClosed"); a failure keeps the loader's reason in LastError().
class KRV_PLATFORM_API KRVLibraryLoader {
 public:
  KRVLibraryLoader() = default;
  // Closes the library if it is still open.
  ~KRVLibraryLoader();
  KRVLibraryLoader(const KRVLibraryLoader&) = delete;
  KRVLibraryLoader& operator=(const KRVLibraryLoader&) = delete;

  // Opens the library at `path` (a file path, not searched for). S_OK when opened; S_FALSE
  // when this loader has it open already; E_FAIL when it cannot be loaded or the loader
  // holds another library.
  HRESULT Open(std::string_view path);
  // S_OK when closed, S_FALSE when nothing was open, E_FAIL when the system refused.
  HRESULT Close();
  bool IsOpen() const { return _pHandle != nullptr; }
  const std::string& Path() const { return _Path; }
  const std::string& LastError() const { return _LastError; }

  // An exported symbol of the open library, or null.
  void* FindSymbol(const char* name) const;
  // The exported factory "fctCreate" + className, or null.
  KRVCommandFactory FindCommandFactory(std::string_view className) const;
  // Calls the exported module marker `markerName` (a function taking nothing and returning
  // an int); true when it exists and answers 1.
  bool CallModuleMarker(const char* markerName) const;

  // "<directory of the running executable>/../lib/<fileName>": where the build puts the
  // libraries next to the binaries. Empty when the executable cannot be located.
  static std::string PathNextToExecutable(std::string_view fileName);

 private:
  void* _pHandle = nullptr;
  std::string _Path;
  std::string _LastError;
};
