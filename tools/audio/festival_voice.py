"""Speaks lines with festival, many in one run, and reads back how festival split each word
into syllables and which syllable it stressed."""
import os
import subprocess
import tempfile

# Prints, for each word of an utterance, its syllables as phone lists with the stress flag:
#   WORD<TAB>word<TAB>1:ph ph|0:ph ph
SCHEME_HELPERS = r"""
(define (bw_phones syl)
  (apply string-append (mapcar (lambda (p) (string-append (item.name p) " ")) (item.daughters syl))))
(define (bw_syllables word)
  (mapcar (lambda (s) (string-append (item.feat s "stress") ":" (bw_phones s) "|"))
          (item.daughters (item.relation word 'SylStructure))))
(define (bw_show utt)
  (mapcar (lambda (w)
            (format t "WORD\t%s\t%s\n" (item.name w) (apply string-append (bw_syllables w))))
          (utt.relation.items utt 'Word))
  (format t "END\n"))
"""


def _scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _parse_words(lines):
    words = []
    for line in lines:
        parts = line.split("\t")
        if len(parts) != 3:
            continue
        syllables = []
        for chunk in parts[2].split("|"):
            if ":" in chunk:
                stress, phones = chunk.split(":", 1)
                syllables.append((stress.strip() == "1", phones.split()))
        words.append((parts[1], syllables))
    return words


def lexicon_entry(word, syllables):
    """A lexicon entry for any part of speech: syllables as [("p r eh z", 1), ...]."""
    body = " ".join("((%s) %d)" % (phones, stress) for phones, stress in syllables)
    return "(lex.add.entry '(%s nil (%s)))" % (_scheme_string(word.lower()), body)


def synthesise(voice, jobs, workdir, lexicon=None):
    """jobs: [(text, wav path)]. Writes each line's WAV at the voice's own rate and returns, per
    job, [(word, [(stressed, phones)])]. `lexicon` holds words the voice's own lexicon gets
    wrong."""
    script = [SCHEME_HELPERS, "(voice_%s)" % voice]
    script += [lexicon_entry(w, s) for w, s in sorted((lexicon or {}).items())]
    for text, target in jobs:
        script.append("(set! bw_utt (utt.synth (Utterance Text %s)))" % _scheme_string(text))
        if target:
            script.append("(utt.save.wave bw_utt %s 'riff)" % _scheme_string(target))
        script.append("(bw_show bw_utt)")
    path = os.path.join(workdir, "lines.scm")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    run = subprocess.run(["festival", "-b", path], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError("festival failed with %s: %s" % (voice, run.stderr.strip()[-500:]))
    results, current = [], []
    for line in run.stdout.splitlines():
        if line == "END":
            results.append(_parse_words(current))
            current = []
        elif line.startswith("WORD\t"):
            current.append(line)
    if len(results) != len(jobs):
        raise RuntimeError("festival with %s spoke %d of %d lines: %s" % (
            voice, len(results), len(jobs), run.stderr.strip()[-500:]))
    return results


def readings(voice, texts, lexicon=None):
    with tempfile.TemporaryDirectory() as tmp:
        return synthesise(voice, [(t, None) for t in texts], tmp, lexicon)
