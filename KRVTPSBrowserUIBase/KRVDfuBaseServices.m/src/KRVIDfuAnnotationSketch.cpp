/*
 * Defines the identifier and the metaobject of the annotation sketch interface, with
 * KRVBaseUnknown as its base.
 */
#include "KRVIDfuAnnotationSketch.h"

#include "KRVDfcMetaClass.h"

const KRVInterfaceId IID_KRVIDfuAnnotationSketch = KRVIDfuAnnotationSketch::Iid();

const KRVMetaObject& KRVIDfuAnnotationSketch::MetaObject() {
  static const KRVMetaObject meta =
      KRVDfcMetaClass::Ordinary("KRVIDfuAnnotationSketch", KRVBaseUnknown::MetaObject());
  return meta;
}
