/*
 * Joins two path parts, adding a backslash only when the directory lacks one.
 */
#include "KRVMakePath.h"

KRVString KRVMakePath(const KRVString& directory, const KRVString& name) {
  if (directory.IsNull()) return name;
  std::string path = directory.Std();
  if (path.back() != '\\') path += '\\';
  return KRVString(path + name.Std());
}
