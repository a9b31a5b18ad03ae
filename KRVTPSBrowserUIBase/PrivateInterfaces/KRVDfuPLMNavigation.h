#pragma once

#include "KRVIPLMNavOccurrence.h"
#include "KRVVar.h"

// Small walks of the product structure that the capture services and filters share.
namespace KRVDfuPLMNavigation {

// The instance a product occurrence stands for; null for any other object or when it tells none.
inline KRVBaseUnknown_var InstanceOf(KRVBaseUnknown* occurrence) {
  KRVBaseUnknown_var instance;
  KRVIPLMNavOccurrence_var product(occurrence);
  if (product && product->GetInstance(instance.GetAddress()) != S_OK) instance = nullptr;
  return instance;
}

}  // namespace KRVDfuPLMNavigation
