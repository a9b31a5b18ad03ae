/*
 * Gives the whole process one set cache, built on first use.
 */
#include "KRVMBXSetVisuStateMngtSingl.h"

KRVMBXSetCacheMngt* KRVMBXSetVisuStateMngtSingl::GetSetCacheMngt() {
  // The language makes this initialization happen once even when threads race to it; the cache's
  // own methods take no lock.
  static KRVMBXSetCacheMngt cache;
  return &cache;
}

void KRVMBXSetVisuStateMngtSingl::Reset() {
  GetSetCacheMngt()->Clear();
}
