#pragma once

// A club of `players` members with every result ring full, written once into a private
// temporary folder that becomes the current directory for the rest of the run. Later calls do
// nothing. The scores are spread over each block's whole range so that every ranking has real
// work to do. Aborts if the club cannot be saved: nothing measured afterwards would mean anything.
void PrepareFullClub(int players);
