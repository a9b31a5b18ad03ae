/*
 * Answers every clash request with one result shared by all instances, after journaling the
 * option. SetResult also affects objects already created, and its value stays until the next
 * SetResult.
 */
#include "KRVStandInClashManagement.h"

#include <string>

#include "KRVJournal.h"

namespace {
HRESULT g_Result = S_OK;
}  // namespace

const KRVMetaObject& KRVStandInClashManagement::MetaObject() {
  static const KRVMetaObject meta = KRVMetaObject::Class(
      "KRVStandInClashManagement", KRVBaseUnknown::MetaObject(), "KRVStandInModel");
  return meta;
}

KRVBaseUnknown* KRVStandInClashManagement::Create() {
  return new KRVStandInClashManagement;
}

void KRVStandInClashManagement::SetResult(HRESULT result) {
  g_Result = result;
}

HRESULT KRVStandInClashManagement::ClashMngt(unsigned char option) {
  // The unsigned char promotes to int here, so option 1 is journaled as the digit "1" and not as a
  // character code.
  KRVJournal::Record("ClashMngt", "MBX 66", std::to_string(option));
  return g_Result;
}
