/*
 * Appends play records to a bounded queue, dropping the oldest at the limit.
 */
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine {

void HeadlessAudioBackend::Record(const AudioPlayRecord& record) {
  if (records_.size() == kMaxRecords) records_.pop_front();
  records_.push_back(record);
}

}  // namespace engine
