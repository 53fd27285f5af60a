// Month names of the French lexicon (section `mois`, January first): the model's
// own list, so that the texts that stay French in every language and the
// interface's French month names cannot drift apart.
import { nomsMoisFr } from '../../model/reference';

export default {
  mois: [...nomsMoisFr],
};
