/*
 * Holds the process-wide selection maximum, which is Default until Set replaces it.
 */
#include "KRVGetMaxSelectionMove.h"

namespace {
int g_MaxSelectionMove = KRVMaxSelectionMove::Default;
}

int KRVGetMaxSelectionMove() {
  return g_MaxSelectionMove;
}

void KRVMaxSelectionMove::Set(int maximum) {
  g_MaxSelectionMove = maximum;
}
