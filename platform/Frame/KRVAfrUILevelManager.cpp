/*
 * Keeps the level in one process-wide flag, off until set.
 */
#include "KRVAfrUILevelManager.h"

namespace {
bool g_Phase2 = false;
}

bool KRVAfrUILevelManager::IsPhase2UILevelOn() {
  return g_Phase2;
}
void KRVAfrUILevelManager::SetPhase2UILevel(bool on) {
  g_Phase2 = on;
}
