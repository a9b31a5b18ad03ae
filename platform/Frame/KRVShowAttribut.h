#pragma once

// The show attribute of a displayed object as the visualization stores it.
enum KRVShowAttribut : int {
  KRVShowAttr = 0,    // shown
  KRVNoShowAttr = 1,  // hidden
};

// A requested display mode: KRVShow shows; every other mode hides.
enum KRVShowMode : int {
  KRVNoShow = 0,
  KRVShow = 1,
};
