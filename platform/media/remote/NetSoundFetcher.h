#pragma once

#include "platform/media/RemoteFetcher.h"

namespace platform::media {

// Loads http(s) sounds for Sound::load with net::URLLoader in binary form (its timeout, its events on later
// turns). The hosts install it at start-up: Sound::remoteFetcher(netSoundFetcher()).
RemoteFetcher netSoundFetcher();

}  // namespace platform::media
