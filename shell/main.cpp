/*
 * Passes arguments and standard streams to KRVHostMain and returns its result.
 */
#include <iostream>

#include "KRVHostRunner.h"

int main(int argc, char** argv) {
  return KRVHostMain(argc, argv, std::cout, std::cerr);
}
