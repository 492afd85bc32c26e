/*
 * Hashes bytes with the system's MD5 calls, and spells the raw digest as hex.
 */
#include "platform/md5.h"

#include <fmt/format.h>
#include <md5.h>

std::string Md5::Digest(std::string_view bytes) {
  MD5_CTX context;
  MD5Init(&context);
  if (!bytes.empty()) MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  MD5Final(reinterpret_cast<uint8_t*>(digest.data()), &context);
  return digest;
}

std::string Md5::Hex(std::string_view bytes) {
  std::string hex;
  // Two digits for each byte, so 10 gives "0a" and the length stays fixed.
  for (unsigned char byte : Digest(bytes)) hex += fmt::format("{:02x}", byte);
  return hex;
}
