#include "KRVFrmHostMode.h"

namespace {
KRVFrmHostMode::Mode g_Mode = KRVFrmHostMode::Mode::Standard;
}

KRVFrmHostMode::Mode KRVFrmHostMode::Get() {
  return g_Mode;
}
void KRVFrmHostMode::Set(Mode mode) {
  g_Mode = mode;
}
