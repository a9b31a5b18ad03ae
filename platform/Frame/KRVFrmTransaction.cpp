#include "KRVFrmTransaction.h"

#include <memory>

#include "KRVFrmDelayedDestruction.h"

namespace {
std::unique_ptr<KRVFrmTransaction>& Open() {
  static std::unique_ptr<KRVFrmTransaction> open;
  return open;
}
int g_Depth = 0;
}  // namespace

KRVFrmTransaction* KRVFrmTransaction::GetCurrent() {
  return Open().get();
}

void KRVFrmTransaction::Begin() {
  if (g_Depth++ > 0) return;
  Open() = std::make_unique<KRVFrmTransaction>();
}

void KRVFrmTransaction::End() {
  if (g_Depth == 0 || --g_Depth > 0) return;
  Open().reset();
  KRVFrmDelayedDestruction::Run();
}

KRVFrmTransaction* KRVAfrGetCurrentTransaction() {
  return KRVFrmTransaction::GetCurrent();
}

int KRVAfrIsEmptyTransaction(const KRVFrmTransaction* transaction) {
  return !transaction || transaction->IsEmpty() ? 1 : 0;
}
